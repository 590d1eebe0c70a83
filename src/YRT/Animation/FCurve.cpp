#include <YRT/Animation/FCurve.h>

#include <YRT/Animation/AnimationStream.h>
#include <YRT/IO/Fields.h>

namespace YRT {
namespace {

constexpr std::string_view kInterpolationWords[] = {
    "STEP", "LINEAR", "CATMULL_ROM", "CARDINAL", "TCB", "BEZIER_1D", "BEZIER_2D", "HERMITE_1D", "HERMITE_2D",
};
constexpr std::string_view kInfinityWords[] = {
    "kInfinityConstant", "kInfinityLinear",          "kInfinityOscillate",
    "kInfinityCycle",    "kInfinityCycleWithOffset",
};

/// 0 for an interpolation without evaluator.
std::uint32_t FloatsPerKeyOf(std::uint32_t interpolation) {
    constexpr std::uint32_t kFloats[] = {2, 2, 2, 3, 5, 4, 6, 4, 6, 0, 2, 3, 5, 3};
    return interpolation < std::size(kFloats) ? kFloats[interpolation] : 0;
}

/// The nearest interpolation that has a word. Its keys are the first floats of the original's.
XFCurve::Interpolation InterpolationForText(XFCurve::Interpolation interpolation) {
    switch (interpolation) {
        case XFCurve::kCatmullRom2D: return XFCurve::kCatmullRom;
        case XFCurve::kCardinal2D: return XFCurve::kCardinal;
        case XFCurve::kTcb2D: return XFCurve::kTcb;
        default: return interpolation < std::size(kInterpolationWords) ? interpolation : XFCurve::kStep;
    }
}

}  // namespace

XFCurve::XFCurve(std::int32_t component, std::int32_t index) : component_(component), index_(index) {
    SetInterpolation(kBezier2D);
}

void XFCurve::SetInterpolation(std::uint32_t code) {
    interpolation_ = static_cast<Interpolation>(code);
    if (FloatsPerKeyOf(code) != 0) floatsPerKey_ = FloatsPerKeyOf(code);
    KeysChanged();
}

void XFCurve::SetKeyFloats(XFloatArray floats) {
    floats_ = std::move(floats);
    KeysChanged();
}

void XFCurve::KeysChanged() {
    numKeys_ = floatsPerKey_ == 0 ? 0 : static_cast<std::uint32_t>(floats_.size() / floatsPerKey_);
    ascending_ = true;
    for (std::uint32_t key = 1; ascending_ && key < numKeys_; ++key)
        ascending_ = GetKeyTime(key - 1) <= GetKeyTime(key);
}

std::pair<std::uint32_t, std::uint32_t> XFCurve::FindKeys(float time) const {
    if (GetKeyTime(0) > time) return {0, 0};
    // The first later key is one from `low` to `high`, where numKeys_ stands for none.
    std::uint32_t low = 1, high = numKeys_;
    while (low < high) {
        const std::uint32_t tried = ascending_ ? low + (high - low) / 2 : low;
        if (GetKeyTime(tried) > time) {
            high = tried;
        } else {
            low = tried + 1;
        }
    }
    return {high - 1, high < numKeys_ ? high : high - 1};
}

bool XFCurve::ReadChunk(TextReader& in) {
    if (!in.Expect("ANIM_CURVE") || !in.Expect("{") || !in.Expect("interpolation")) return false;
    // Without a known interpolation there is no telling where one key ends.
    const std::string word(in.Token());
    const auto code = FindWord(kInterpolationWords, word);
    if (!code) return in.Fail("expected an interpolation, found \"" + word + '"');
    SetInterpolation(*code);

    using InfinityWord = Words<kInfinityWords>;
    std::uint32_t numKeys = 0;
    XFloatArray floats;
    if (!in.ReadField("num_keys", numKeys) || !in.Expect("pre_infinity") ||
        !InfinityWord::Read(in, preInfinity_) || !in.Expect("post_infinity") ||
        !InfinityWord::Read(in, postInfinity_) || !in.ReadField("component", component_) ||
        !in.ReadField("index", index_) || !in.ReadList(floats, std::uint64_t{numKeys} * floatsPerKey_))
        return false;
    SetKeyFloats(std::move(floats));
    return in.Expect("}") && in.Good();
}

bool XFCurve::WriteChunk(TextWriter& out) const {
    const Interpolation interpolation = InterpolationForText(interpolation_);
    out << "\t\t\t\tANIM_CURVE \n\t\t\t\t{"
        << "\n\t\t\t\t\tinterpolation " << kInterpolationWords[interpolation]      //
        << "\n\t\t\t\t\tnum_keys " << numKeys_                                     //
        << "\n\t\t\t\t\tpre_infinity " << WordFor(kInfinityWords, preInfinity_)    //
        << "\n\t\t\t\t\tpost_infinity " << WordFor(kInfinityWords, postInfinity_)  //
        << "\n\t\t\t\t\tcomponent " << component_                                  //
        << "\n\t\t\t\t\tindex " << index_;
    WriteFloatLines(out, floats_, floatsPerKey_, FloatsPerKeyOf(interpolation), "\t\t\t\t\t\t");
    out << "\n\t\t\t\t}\n";
    return out.Good();
}

bool XFCurve::DoData(XFileIO& io) {
    const bool moved = io.DoEach(interpolation_, preInfinity_, postInfinity_, component_, index_, floats_);
    if (io.IsReading()) {
        floatsPerKey_ = FloatsPerKeyOf(interpolation_);
        KeysChanged();
    }
    return moved;
}

}  // namespace YRT
