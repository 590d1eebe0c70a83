#include <YRT/Core/Version.h>

namespace YRT {
namespace {

constexpr int kMajor = 4, kMinor = 1, kPatch = 2, kBuild = 0;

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
