#pragma once

#include <YRT/Core/Logger.h>
#include <YRT/Core/TypeRegistry.h>

#include <cstdint>
#include <string_view>

#include "Support/ScratchFolder.h"

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline const ScratchFolder& Scratch() {
    static const ScratchFolder folder;
    return folder;
}

/// Registers the library's types, with a logger that shows nothing.
inline void RegisterTypesQuietly() {
    struct Silence : YRT::XBasicLogger {
        using XBasicLogger::Log;
        void Log(int, const std::string&) override {}
    };
    static Silence silence;
    YRT::RegisterTypes(&silence);
}

}  // namespace fuzz
