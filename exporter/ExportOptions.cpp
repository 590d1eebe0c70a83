#include "exporter/ExportOptions.h"

#include <maya/MGlobal.h>
#include <maya/MString.h>
#include <maya/MStringArray.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>

#include "exporter/Check.h"

namespace YRTExport {

const ExportOptions* gExportOptions = nullptr;

namespace {

struct OptionRow {
    std::string_view flag;
    std::string_view initial;
    int place;
};

/// Calls `visit(row, field, resetValue)` for each option.
template <class Options, class Visit>
void ForEachOption(Options& options, Visit visit) {
#define YRT_VISIT_OPTION(Type, name, flag, reset, initial, place) \
    visit(OptionRow{flag, initial, place}, options.name, Type(reset));
    YRT_EXPORT_OPTIONS(YRT_VISIT_OPTION)
#undef YRT_VISIT_OPTION
}

void ParseInto(bool& field, const OptionPair& pair) { field = ParseOptionBool(pair); }
void ParseInto(int& field, const OptionPair& pair) { field = ParseOptionInt(pair); }
void ParseInto(float& field, const OptionPair& pair) { field = ParseOptionFloat(pair); }
void ParseInto(std::string& field, const OptionPair& pair) { field = pair.second; }

std::string OptionText(int value) { return std::to_string(value); }
std::string OptionText(const std::string& value) { return value; }
std::string OptionText(float value) {
    constexpr int kDecimals = 6;
    char text[64];
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed, kDecimals).ptr};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsFlagCharacter(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

/// Removes the start of `text`, up to `end`, and gives it.
std::string TakeUpTo(std::string_view& text, std::size_t end) {
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(taken.size());
    return std::string(taken);
}

std::string TakeFlag(std::string_view& text) {
    std::size_t end = 1;
    while (end < text.size() && IsFlagCharacter(text[end])) ++end;
    return TakeUpTo(text, end);
}

std::string TakePlainValue(std::string_view& text) {
    std::string value = TakeUpTo(text, text.find_first_of("\t\n ;"));
    std::erase(value, '=');
    return value;
}

/// Nothing when the closing quote is missing.
std::optional<std::string> TakeQuotedValue(std::string_view& text) {
    constexpr std::string_view kEscapes = "\"0\\nrt";
    constexpr char kEscaped[] = {'"', '\0', '\\', '\n', '\r', '\t'};
    std::string value;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '"') {
            text.remove_prefix(i + 1);
            return value;
        }
        if (text[i] != '\\') {
            value += text[i];
        } else if (++i < text.size()) {
            if (const std::size_t escape = kEscapes.find(text[i]); escape != text.npos)
                value += kEscaped[escape];
        }
    }
    return std::nullopt;
}

/// A factor that cannot be read, or is 0, would collapse every point: the earlier one stays.
void ApplyScalingFactor(float& factor, const OptionPair& pair) {
    if (const float read = ParseOptionFloat(pair); read > 0) {
        factor = read;
        return;
    }
    ShowWarning("Export option " + pair.first + '=' + pair.second +
                " is not used: expected a number above 0. The factor stays " + OptionText(factor));
}

std::string OptionVariableText() {
    MString text;
    MGlobal::getOptionVarValue("YRT ExportOptions", text);
    return text.asChar();
}

}  // namespace

bool ParseBoolText(std::string_view text) {
    return text == "true" || text == "on" || text == "yes" || text == "1";
}

bool ParseOptionBool(const OptionPair& pair) { return ParseBoolText(pair.second); }

int ParseOptionInt(const OptionPair& pair) {
    const std::string& text = pair.second;
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return 0;
    int value = std::numeric_limits<int>::max();  // which stays when the number is larger
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

float ParseOptionFloat(const OptionPair& pair) {
    const std::string& text = pair.second;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '.'; }) ||
        std::count(text.begin(), text.end(), '.') > 1)
        return 0;
    float value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value) ? value : 0;
}

ExportOptions::ExportOptions() : ExportOptions(OptionVariableText()) {}

ExportOptions::ExportOptions(std::string_view text) {
    if (Tokenize(text) && !Apply()) SetDefaults();
}

std::string ExportOptions::DefaultString() {
    std::string text;
    const ExportOptions options("");
    ForEachOption(options, [&](const OptionRow& row, const auto&, const auto&) {
        if (!row.initial.empty()) text.append(row.flag).append("=").append(row.initial).append(";");
    });
    return text;
}

void ExportOptions::SetDefaults() {
    status = kOk;
    ForEachOption(*this, []<class T>(const OptionRow&, T& value, const T& reset) {
        if constexpr (!std::is_same_v<T, std::string>) value = reset;
    });
}

bool ExportOptions::Tokenize(std::string_view text) {
    // Maya puts options of its own in front.
    if (const std::size_t cut = text.find(";;"); cut != text.npos) text.remove_prefix(cut + 2);

    for (TakeUpTo(text, text.find('-')); !text.empty(); TakeUpTo(text, text.find('-'))) {
        std::string flag = TakeFlag(text);
        std::optional<std::string> value =
            text.starts_with('"') ? TakeQuotedValue(text) : TakePlainValue(text);
        if (!value) {
            ShowError("Unmatched \"");
            status = kMalformed;
            return false;
        }
        pairs.emplace_back(std::move(flag), std::move(*value));
    }
    return true;
}

bool ExportOptions::Apply() {
    for (const OptionPair& pair : pairs) {
        bool isKnown = false;
        ForEachOption(*this, [&](const OptionRow& row, auto& value, const auto&) {
            if (row.flag != pair.first) return;
            isKnown = true;
            if (static_cast<void*>(&value) == &scaling_factor) {
                ApplyScalingFactor(scaling_factor, pair);
            } else {
                ParseInto(value, pair);
            }
        });
        if (!isKnown) {
            ShowWarning("Unknown export option " + pair.first +
                        ": every switch and number is reset, and the options after it are ignored");
            status = kUnknownFlag;
            return false;
        }
    }
    return true;
}

void ExportOptions::ToStringArray(MStringArray& strings) const {
    std::map<int, OptionPair> listed;
    ForEachOption(*this, [&](const OptionRow& row, const auto& value, const auto&) {
        if (row.place != 0) listed[row.place] = {std::string(row.flag), OptionText(value)};
    });
    for (const auto& [place, pair] : listed) {
        if (pair.second.empty()) continue;
        strings.append(pair.first.c_str());
        strings.append(pair.second.c_str());
    }
}

}  // namespace YRTExport
