#include <YRT/Core/Info.h>

#include <YRT/Core/Fn.h>
#include <YRT/Core/Logger.h>
#include <YRT/Core/Version.h>
#include <YRT/IO/FileHeader.h>
#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextReader.h>
#include <YRT/IO/TextWriter.h>

#include <algorithm>
#include <charconv>

namespace YRT {
namespace {

std::string OrElse(const std::string& text, const char* fallback) { return text.empty() ? fallback : text; }

/// A keyword and a text, which is in double quotes or else one token.
bool ReadInfoText(TextReader& in, Keyword keyword, std::string& text) {
    if (!in.Expect(keyword)) return false;
    if (!in.PeekToken().starts_with('"')) return in.Read(text) && in.Good();
    in.Skip(1);
    return in.ReadUntil('"', text);
}

bool ReadFormatVersion(TextReader& in) {
    constexpr std::string_view kMark = "YRT_";
    if (!in.Expect("format_version")) return false;
    const std::string_view token = in.Token();
    const std::optional<int> version =
        token.starts_with(kMark) ? ParseVersionDigits(token.substr(kMark.size())) : std::nullopt;
    if (!version) {
        LogError("Incorrect format");
    } else if (*version > kFileVersion) {
        LogError("This version of YRT is not supported by this version of the SDK");
    }
    return version && *version <= kFileVersion;
}

/// A label, which is only warned of when it is not `label`, then a token of numbers with `separators` between
/// each two. Fails when a number is missing or is no number.
bool ReadDateOrTime(TextReader& in, std::string_view label, std::string_view separators,
                    std::initializer_list<std::int32_t*> numbers) {
    // In any letter case, as keywords are.
    const std::string_view written = in.Token();
    if (!in.Failed() && !std::ranges::equal(written, label, {}, ToLower))
        in.Warn("expected " + std::string(label) + ", found " + Quote(written) + ": it is taken for it");
    const std::string_view token = in.Token();
    const char* next = token.data();
    const char* const end = next + token.size();
    for (std::int32_t* number : numbers) {
        if (number != *numbers.begin()) {
            const char* const separated = std::find_if_not(
                next, end, [separators](char c) { return separators.find(c) != std::string_view::npos; });
            if (separated == next) return false;
            next = separated;
        }
        if (next != end && *next == '+') ++next;
        const auto [stop, error] = std::from_chars(next, end, *number);
        if (error != std::errc{}) return false;
        next = stop;
    }
    return in.Good();
}

}  // namespace

bool XInfo::WriteChunk(TextWriter& out) const {
    const XDateTime now = Platform::LocalTime();
    out << kKeyword << " info\n{\n"
        << "\tuser " << InfoText{OrElse(Platform::UserName(), "unknown")} << '\n'
        << "\thost " << InfoText{OrElse(Platform::ComputerName(), "unknown")} << '\n'
        << "\ttexture_file " << InfoText{OrElse(textureFile_, kNoTextureFile)} << '\n'
        << "\tformat_version YRT_004A\n"
        << "\tsend_bug_reports_to " << Word{GetSupportAddress()} << '\n'
        << "\tapplication " << InfoText{application_} << '\n'
        << "\toriginal_file " << InfoText{originalFile_} << '\n'
        << "\tdate " << now.day << '/' << now.month << '/' << now.year << '\n'
        << "\ttime " << now.hour << '.' << now.minute << ':' << now.second << "\n}\n";
    return out.Good();
}

bool XInfo::ReadChunk(TextReader& in) {
    application_.clear();
    originalFile_.clear();
    in.Token();
    std::string supportAddress;
    const bool read = ReadInfoText(in, "user", user_) && ReadInfoText(in, "host", host_) &&
                      ReadInfoText(in, "texture_file", textureFile_) && ReadFormatVersion(in) &&
                      in.ReadField("send_bug_reports_to", supportAddress) &&
                      ReadInfoText(in, "application", application_) &&
                      ReadInfoText(in, "original_file", originalFile_);
    // The time's "." and ":" are both mere gaps.
    return read && ReadDateOrTime(in, "date", "/", {&dateTime_.day, &dateTime_.month, &dateTime_.year}) &&
           ReadDateOrTime(in, "time", ".:", {&dateTime_.hour, &dateTime_.minute, &dateTime_.second}) &&
           in.Expect("}") && in.Good();
}

bool XInfo::DoRecord(XFileIO& io) {
    return io.DoEach(formatNumber_, originalFile_, application_, user_, host_, dateTime_);
}

bool XInfo::DoData(XFileIO& io) {
    const auto record = [this](XFileIO& target) { return DoRecord(target); };
    return (io.IsReading() || io.DoChunkHeader({.type = XFn::kInfo}, record)) && DoRecord(io);
}

}  // namespace YRT
