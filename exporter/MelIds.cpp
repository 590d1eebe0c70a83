#include "exporter/MelIds.h"

#include <maya/MGlobal.h>
#include <maya/MString.h>

#include <algorithm>

namespace YRTExport {
namespace {

constexpr const char* kDeclareIdArrays = R"(global string $g_NNs[];
global int $g_NIDS[];
global proc int getDataID(string $name) {

    global string $g_NNs[];
    global int $g_NIDS[];

    for($i=0;$i<size($g_NIDS);++$i) {
        if($g_NNs[$i]==$name) {
            return $g_NIDS[$i];
        }
    }
    return 0;
}
)";
constexpr const char* kClearIdArrays = "clear $g_NNs; clear $g_NIDS;";

MelIds* gInnermostIds = nullptr;

}  // namespace

std::string MelLiteral(std::string_view text) {
    std::string literal = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\' || c == '\n') literal += '\\';
        literal += c == '\n' ? 'n' : c;
    }
    return literal + '"';
}

MelIds::MelIds() : outer_(std::exchange(gInnermostIds, this)) {
    MGlobal::executeCommand(outer_ ? kClearIdArrays : kDeclareIdArrays);
}

MelIds::~MelIds() {
    MGlobal::executeCommand(kClearIdArrays);
    gInnermostIds = outer_;
    if (outer_) {
        outer_->published_ = 0;
        outer_->Publish();
    }
}

// Many entries go in one command, but never so many that the text of a command grows large: the paths of a
// deep hierarchy are long.
void MelIds::Publish() {
    constexpr std::size_t kEntriesPerCommand = 1000;
    constexpr std::size_t kCommandSize = 1 << 16;
    while (published_ < entries_.size()) {
        std::string command;
        for (const std::size_t end = std::min(published_ + kEntriesPerCommand, entries_.size());
             published_ < end && command.size() < kCommandSize; ++published_) {
            const auto& [name, id] = entries_[published_];
            command += "$g_NNs[size($g_NNs)] = " + MelLiteral(name) + ";\n";
            command += "$g_NIDS[size($g_NIDS)] = " + std::to_string(id) + ";\n";
        }
        MGlobal::executeCommand(command.c_str());
    }
}

}  // namespace YRTExport
