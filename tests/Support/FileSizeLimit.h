#pragma once

#include <cstdint>
#include <stdexcept>

#include "Support/Platform.h"

#ifdef _WIN32

/// Windows has no limit on the size of the files that a process writes, so tests that need one skip there.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t /*bytes*/) {
        throw std::logic_error("Windows has no limit on file size");
    }
};

#define SKIP_WITHOUT_FILE_SIZE_LIMIT() \
    SKIP_ON_WINDOWS("Windows has no limit on the size of a process's files")

#else

#include <sys/resource.h>

#include <csignal>

/// Fails writes beyond a size, as a full disk does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &earlier_);
        const rlimit limit{bytes, earlier_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &earlier_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit earlier_{};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

#define SKIP_WITHOUT_FILE_SIZE_LIMIT()

#endif
