#pragma once

#include <YRT/Core/Base.h>
#include <YRT/IO/FieldList.h>
#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextReader.h>
#include <YRT/IO/TextWriter.h>

#include <iterator>
#include <optional>
#include <span>
#include <utility>

// What a node class's source file needs to list its fields.

namespace YRT {

/// How a value is spelled in the two forms. Other spellings derive from it and replace what differs.
struct Plain {
    static bool Read(TextReader& in, auto& value) { return in.Read(value); }
    static void Write(TextWriter& out, const auto& value) { out << value; }
    static bool Transfer(XFileIO& io, auto& value) { return io.DoData(value) != 0; }
};

/// A list as its count and then its elements, all on one line.
struct InlineList : Plain {
    static bool Read(TextReader& in, auto& list) { return in.ReadList(list); }
    static void Write(TextWriter& out, const auto& list) {
        out << list.size();
        for (const auto& element : list) out << ' ' << element;
    }
};

/// A list as its count and then a line for each element.
struct LineList : InlineList {
    static void Write(TextWriter& out, const auto& list) {
        out << list.size();
        for (const auto& element : list) out << "\n\t\t" << element;
    }
};

/// A list as its count and then one line, even when it is empty, with a blank after each element.
struct IdLine : InlineList {
    static void Write(TextWriter& out, const XIndexArray& ids) {
        out << ids.size() << "\n\t\t";
        for (const std::uint32_t id : ids) out << id << ' ';
    }
};

/// A matrix as a line for each row. The keyword brings its own line break.
struct MatrixRows : Plain {
    static void Write(TextWriter& out, const XMat44& matrix) {
        const char* lead = "\t\t";
        for (const auto& row : matrix.m)
            out << std::exchange(lead, "\n\t\t") << XVec4{row[0], row[1], row[2], row[3]};
    }
};

/// A string that is one token in text.
struct OneWord : Plain {
    static void Write(TextWriter& out, const std::string& text) { out << Word{text}; }
};

/// The position of `word` in a table of enum words.
std::optional<std::uint32_t> FindWord(std::span<const std::string_view> words, std::string_view word);

/// The word of an enum code; the first word for a code that has none.
template <class Code>
std::string_view WordFor(std::span<const std::string_view> words, Code code) {
    const auto index = static_cast<std::uint32_t>(code);
    return words[index < words.size() ? index : 0];
}

/// Reads a word that should be one of `words`, and gives its position. Any other word is damage: it is warned
/// of, with what the value `keeps` in its place, and gives nothing.
std::optional<std::uint32_t> ReadWord(TextReader& in, std::span<const std::string_view> words,
                                      std::string_view keeps);
/// The warning of ReadWord, for a reader that tells the words apart in its own way.
void WarnOfWord(TextReader& in, std::span<const std::string_view> words, std::string_view word,
                std::string_view keeps);

/// An enum that text gives by a table of words. An unknown word leaves the value as it was, with a warning.
template <const auto& Table>
struct Words : Plain {
    template <class Code>
    static bool Read(TextReader& in, Code& value) {
        if (const auto code = ReadWord(in, Table, WordFor(Table, value))) value = static_cast<Code>(*code);
        return !in.Failed();
    }
    static void Write(TextWriter& out, auto value) { out << WordFor(Table, value); }
};

/// The same, with a warning of the class's own for an unknown word. `Warn` is given the word and the node's
/// name.
template <const auto& Table, void (*Warn)(const char*, const char*)>
struct WarnedWords : Words<Table> {
    template <class Code>
    static bool Read(TextReader& in, Code& value, const XBase& node) {
        const std::string_view word = in.Token();
        if (in.Failed()) return false;
        if (const auto code = FindWord(Table, word)) {
            value = static_cast<Code>(*code);
        } else {
            Warn(std::string(word).c_str(), node.GetName());
        }
        return true;
    }
};

namespace detail {

template <class Class, class Value>
Class* OwnerOf(Value Class::*);

/// The data member that `First` names in the node, or the member of that which `Rest` names.
template <auto First, auto... Rest, class Node>
auto& Reach(Node& node) {
    using Owner = std::remove_pointer_t<decltype(OwnerOf(First))>;
    auto& owner = static_cast<std::conditional_t<std::is_const_v<Node>, const Owner, Owner>&>(node);
    return ((owner.*First).*....*Rest);
}

template <class Spelling, auto... Path>
bool ReadMember(XBase& node, TextReader& in) {
    auto& value = Reach<Path...>(node);
    if constexpr (requires { Spelling::Read(in, value, node); }) {
        return Spelling::Read(in, value, node);
    } else {
        return Spelling::Read(in, value);
    }
}

template <auto... Path>
void CopyMember(XBase& to, const XBase& from) {
    Reach<Path...>(to) = Reach<Path...>(from);
}

}  // namespace detail

/// A row for a data member: `Member<&XJoint::segmentScaleCompensate_>("segment_scale_compensate")`.
///
/// A bare keyword is written after a tab and before a blank. Where the format spaces a line otherwise,
/// give all that precedes the value, as in "\tvisible\t". With "" there is no keyword, and the spelling
/// has the whole line but for its line break. Further template arguments reach into a struct.
template <auto... Path, class Spelling = Plain>
constexpr Field Member(Keyword lead, Spelling = {}) {
    return {lead, detail::ReadMember<Spelling, Path...>,
            [](const XBase& node, TextWriter& out) { Spelling::Write(out, detail::Reach<Path...>(node)); },
            [](XBase& node, XFileIO& io) { return Spelling::Transfer(io, detail::Reach<Path...>(node)); },
            detail::CopyMember<Path...>};
}

/// A row for a data member that text does not hold, or holds at another place in the list.
template <auto... Path, class Spelling = Plain>
constexpr Field BinaryMember(Spelling = {}) {
    return {"", nullptr, nullptr,
            [](XBase& node, XFileIO& io) { return Spelling::Transfer(io, detail::Reach<Path...>(node)); },
            detail::CopyMember<Path...>};
}

/// A row for a data member that no file holds but a copy does.
template <auto... Path>
constexpr Field CopiedMember() {
    return {"", nullptr, nullptr, nullptr, detail::CopyMember<Path...>};
}

}  // namespace YRT
