#include <YRT/Geometry/SetNames.h>

#include <YRT/IO/TextReader.h>
#include <YRT/IO/TextWriter.h>

namespace YRT {

bool ReadQuotedName(TextReader& in, std::string& name) {
    if (!in.SkipSpace()) return in.Fail("expected a name in quotes, found the end of the file");
    in.Skip(1);
    return in.ReadUntil('"', name);
}

bool ReadSetName(TextReader& in, std::string& name) {
    std::string_view text = in.PeekToken();
    if (text.starts_with('"') && (text.size() == 1 || !text.ends_with('"'))) {
        const std::size_t tokenSize = text.size();
        text = in.PeekLine();
        const std::size_t closing = text.find('"', tokenSize);
        if (closing == text.npos)
            return in.Fail("expected the closing quote of a set name, found the end of the line");
        text = text.substr(0, closing + 1);
    }
    if (text.size() < 2) return in.Fail("expected a set name in quotes, found \"" + std::string(text) + '"');
    name = text.substr(1, text.size() - 2);
    in.Skip(text.size());
    return true;
}

// A name that is one token reads back even with quotes in it.
void WriteSetName(TextWriter& out, std::string_view name) {
    if (std::any_of(name.begin(), name.end(), IsSpace)) {
        out << Quoted{name};
    } else {
        out << '"' << name << '"';
    }
}

}  // namespace YRT
