#include "host/App/Console.h"

#include <iostream>

namespace host {
namespace {

Transcript* gTranscript = nullptr;

struct Channel {
    std::vector<std::string> Transcript::*lines;
    const char* prefix;
};

// By severity.
constexpr Channel kChannels[] = {
    {&Transcript::infos, ""}, {&Transcript::warnings, "Warning: "}, {&Transcript::errors, "Error: "}};

}  // namespace

void Show(Severity severity, std::string_view text) {
    const Channel& channel = kChannels[static_cast<int>(severity)];
    if (gTranscript) {
        (gTranscript->*channel.lines).emplace_back(text);
        return;
    }
    std::ostream& stream = severity == Severity::kInfo ? std::cout : std::cerr;
    stream << channel.prefix << text << (text.ends_with('\n') ? "" : "\n");
}

void Print(std::string_view text) {
    if (gTranscript) {
        gTranscript->printed += text;
    } else {
        std::cout << text;
    }
}

void NoteCommand(std::string_view text) {
    if (gTranscript) gTranscript->commands.emplace_back(text);
}

void RedirectConsole(Transcript* transcript) { gTranscript = transcript; }

}  // namespace host
