#ifdef _WIN32

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which they need.
#include <shellapi.h>
#include <shlobj.h>

#include <cstdlib>

#include <utf/Wide.h>

#include "host/App/Paths.h"
#include "host/App/Platform.h"

namespace host::platform {
namespace {

using utf::ToUtf8;

/// The system's sentence for an error code, without its line end.
std::string DescribeError(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = length > 0 ? ToUtf8({text, length}) : "";
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' ')) {
        message.pop_back();
    }
    return message.empty() ? "error " + std::to_string(code) : message;
}

}  // namespace

const char* const kPluginExtension = ".mll";
const char kPathListSeparator = ';';

std::filesystem::path ProgramFolder() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return {};
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
}

std::string UserFolder() {
    // The documents folder as the user has it, which may have been moved from the profile.
    wchar_t folder[MAX_PATH] = L"";
    const HRESULT found = SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder);
    return SUCCEEDED(found) ? TextOf(std::filesystem::path(folder)) : "";
}

std::optional<std::string> Variable(const char* name) {
    const std::wstring wideName = PathOf(name).wstring();
    std::wstring value(64, L'\0');
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), value.size());
        if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
        if (length < value.size()) return ToUtf8({value.data(), length});
        value.resize(length);  // which counts the closing null
    }
}

std::string ComparableName(const std::string& name) {
    std::wstring wide = PathOf(name).wstring();
    CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return ToUtf8(wide);
}

void* OpenLibrary(const std::filesystem::path& file, std::string& error) {
    // Windows looks for the DLLs that a library needs in the library's own folder only when it is named by
    // its full path, in backslashes. No dialog may stop the program for a DLL that is missing or damaged.
    DWORD previousMode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
    const std::filesystem::path fullPath = std::filesystem::absolute(file).make_preferred();
    const HMODULE library = LoadLibraryExW(fullPath.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    const DWORD code = GetLastError();
    SetThreadErrorMode(previousMode, nullptr);
    if (!library) error = DescribeError(code);
    return reinterpret_cast<void*>(library);
}

void* FindSymbol(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

std::vector<std::string> ProgramArguments(int /*argc*/, char** /*argv*/) {
    // The narrow arguments are in the system's code page and lose what it cannot spell.
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(ToUtf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

}  // namespace host::platform

#endif
