#include <YRT/Lights/LightRamp.h>

#include <YRT/Core/Logger.h>
#include <YRT/IO/Fields.h>

namespace YRT {
namespace {

constexpr std::string_view kLightRampWords[] = {"none", "linear", "smooth", "spline"};
constexpr std::string_view kRampKindWords[] = {"colour", "curve"};
constexpr std::size_t kLeastKeyTokens = 4;
constexpr std::size_t kLeastKeyBytes = 12;

}  // namespace

XLightRamp XLightRamp::Rising(Kind kind) {
    XLightRamp ramp(kind);
    ramp.keys_ = {{0, {0, 0, 0, 1}, kNone}, {1, {1, 1, 1, 1}, kNone}};
    return ramp;
}

// A binary file may hold keys out of order, so this is no binary search.
void XLightRamp::Insert(const Key& key) {
    const auto isLater = [&](const Key& held) { return held.position > key.position; };
    keys_.insert(std::find_if(keys_.begin(), keys_.end(), isLater), key);
}

bool XLightRamp::AddKey(float position, float value, Interpolation interpolation) {
    if (!isColour_) Insert({position, {value}, interpolation});
    return !isColour_;
}

bool XLightRamp::AddKey(float position, const XRgba& colour, Interpolation interpolation) {
    if (isColour_) Insert({position, colour, interpolation});
    return isColour_;
}

bool XLightRamp::ReadKey(TextReader& in) {
    std::int32_t ignoredIndex = 0;
    Key key;
    std::string word;
    if (!in.Read(ignoredIndex, key.position) || !(isColour_ ? in.Read(key.value) : in.Read(key.value.r)) ||
        !in.Read(word))
        return false;
    const auto code = FindWord(kLightRampWords, word);
    if (!code) {
        LogError(R"(expected "none", "linear", "smooth" or "spline"%cgot: "%s")", isColour_ ? ' ' : '\t',
                 word.c_str());
        return false;
    }
    key.interpolation = static_cast<Interpolation>(*code);
    keys_.push_back(key);
    return true;
}

bool XLightRamp::Read(TextReader& in) {
    std::string kind;
    if (!in.Expect("{") || !in.ReadField("type", kind)) return false;
    // A word that begins as "curve" does is taken for it, and any other for "colour".
    isColour_ = !kind.starts_with("cur");
    if (!FindWord(kRampKindWords, kind))
        in.Warn("expected the ramp's type, colour or curve, found " + Quote(kind) + ": it is read as " +
                (isColour_ ? "colour" : "curve"));
    std::uint32_t count = 0;
    if (!in.Expect("count") || !in.ReadCount(count, kLeastKeyTokens)) return false;
    keys_.clear();
    while (keys_.size() < count && ReadKey(in)) {
    }
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.position < b.position; });
    return keys_.size() == count && in.Expect("}");
}

void XLightRamp::Write(TextWriter& out) const {
    out << "{\n\t\ttype " << (isColour_ ? "colour" : "curve") << "\n\t\tcount " << keys_.size() << '\n';
    for (std::size_t index = 0; index < keys_.size(); ++index) {
        const Key& key = keys_[index];
        out << "\t\t" << index << ' ' << key.position << ' ';
        isColour_ ? out << key.value : out << key.value.r;
        out << ' ' << WordFor(kLightRampWords, key.interpolation) << '\n';
    }
    out << "\t}";
}

// All the values, then all the interpolations, then all the positions.
bool XLightRamp::DoData(XFileIO& io) {
    const auto doValue = [&](Key& key) { return isColour_ ? io.DoEach(key.value) : io.DoEach(key.value.r); };
    return io.DoEach(isColour_) && io.DoList(keys_, kLeastKeyBytes, doValue) &&
           std::all_of(keys_.begin(), keys_.end(), [&](Key& key) { return io.DoEach(key.interpolation); }) &&
           std::all_of(keys_.begin(), keys_.end(), [&](Key& key) { return io.DoEach(key.position); });
}

}  // namespace YRT
