#include <YRT/Core/Version.h>

namespace YRT {
namespace {

// The build gives the project's version, so that the plug-ins and their module report the same one.
constexpr int kNumbers[] = {YRT_VERSION_NUMBERS};
constexpr int kMajor = kNumbers[0], kMinor = kNumbers[1], kPatch = kNumbers[2], kBuild = kNumbers[3];

std::string ReleaseText() {
    return std::to_string(kMajor) + '.' + std::to_string(kMinor) + '.' + std::to_string(kPatch);
}

}  // namespace

std::string GetVersionString() { return ReleaseText() + '.' + std::to_string(kBuild); }

std::string GetVersionField8() {
    constexpr std::size_t kWidth = 8;
    const std::string text = ReleaseText();
    return text.size() > kWidth ? std::string(kWidth, '0') : std::string(kWidth - text.size(), '0') + text;
}

std::string GetBanner(const char* text) {
    return std::string("YRT ") + text + " - build " + GetVersionString() + " - [" __DATE__ ":" __TIME__ "]";
}

const char* GetSupportAddress() { return YRT_SUPPORT_ADDRESS; }

}  // namespace YRT
