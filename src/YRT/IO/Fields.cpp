#include <YRT/IO/Fields.h>

#include <YRT/Core/Base.h>
#include <YRT/Core/Model.h>

#include <algorithm>

namespace YRT {
namespace {

Keyword KeywordOf(Keyword lead) {
    while (!lead.text.empty() && IsSpace(lead.text.front())) lead.text.remove_prefix(1);
    while (!lead.text.empty() && IsSpace(lead.text.back())) lead.text.remove_suffix(1);
    return lead;
}

}  // namespace

bool ReadFields(FieldList fields, XBase& node, TextReader& in) {
    const int version = node.GetModel()->GetFileVersion();
    for (const Field& field : fields) {
        if (!field.read || version < field.firstVersion) continue;
        const Keyword keyword = KeywordOf(field.lead);
        if (!keyword.text.empty() && !in.Expect(keyword)) return false;
        if (!field.read(node, in)) return false;
    }
    return in.Good();
}

bool WriteFields(FieldList fields, const XBase& node, TextWriter& out) {
    for (const Field& field : fields) {
        if (!field.write) continue;
        const std::string_view lead = field.lead.text;
        if (lead.empty() || IsSpace(lead.front()) || IsSpace(lead.back())) {
            out << lead;
        } else {
            out << '\t' << lead << ' ';
        }
        field.write(node, out);
        if (field.endsLine) out << '\n';
    }
    return out.Good();
}

bool TransferFields(FieldList fields, XBase& node, XFileIO& io) {
    const int version = io.IsReading() ? node.GetModel()->GetFileVersion() : kFileVersion;
    return std::all_of(fields.begin(), fields.end(), [&](const Field& field) {
        return !field.transfer || version < field.firstVersion || field.transfer(node, io);
    });
}

void CopyFields(FieldList fields, XBase& to, const XBase& from) {
    for (const Field& field : fields) field.copy(to, from);
}

std::optional<std::uint32_t> FindWord(std::span<const std::string_view> words, std::string_view word) {
    const auto found = std::find(words.begin(), words.end(), word);
    if (found == words.end()) return std::nullopt;
    return static_cast<std::uint32_t>(found - words.begin());
}

std::optional<std::uint32_t> ReadWord(TextReader& in, std::span<const std::string_view> words,
                                      std::string_view keeps) {
    const std::string_view word = in.Token();
    if (in.Failed()) return std::nullopt;
    if (const auto code = FindWord(words, word)) return code;
    WarnOfWord(in, words, word, keeps);
    return std::nullopt;
}

void WarnOfWord(TextReader& in, std::span<const std::string_view> words, std::string_view word,
                std::string_view keeps) {
    std::string expected;
    for (const std::string_view known : words) expected.append(expected.empty() ? "" : ", ").append(known);
    in.Warn("expected one of " + expected + ", found " + Quote(word) + ": it keeps " + std::string(keeps));
}

}  // namespace YRT
