#include <YRT/Core/ObjectSet.h>

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {
namespace {

/// Text from an opening quote to the last quote on its line, so that it may hold quotes itself. It is
/// written on one line, a line break as a blank.
struct Annotation : Plain {
    static bool Read(TextReader& in, std::string& text) {
        if (in.PeekToken().starts_with('"')) {
            const std::string_view line = in.PeekLine();
            if (const std::size_t last = line.rfind('"'); last != 0) {
                text = line.substr(1, last - 1);
                in.Skip(last + 1);
                return true;
            }
        }
        std::string_view token = in.Token();
        if (token.starts_with('"')) token.remove_prefix(1);
        if (token.ends_with('"')) token.remove_suffix(1);
        text = token;
        return in.Good();
    }

    static void Write(TextWriter& out, const std::string& text) {
        out << '"';
        for (const char c : text) out << (c == '\n' ? ' ' : c);
        out << '"';
    }
};

}  // namespace

FieldList XObjectSet::Fields() {
    static constexpr Field kFields[] = {
        Member<&XObjectSet::annotation_>("annotation", Annotation{}),
    };
    return kFields;
}

const XBaseProperties& XObjectSet::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<std::string>(2, "annotation")
            .Get<&XObjectSet::GetAnnotation>()
            .Set([](XObjectSet& set, const std::string& text) {
                set.SetAnnotation(text.substr(0, text.find('\0')));
            }),
    };
    static const XObjectSetProperties properties(XNodeCollection::Properties(), kRows);
    return properties;
}

}  // namespace YRT
