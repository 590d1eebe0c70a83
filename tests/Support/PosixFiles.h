#pragma once

// What POSIX has and Windows lacks for the tests of files: a user to step down to, owners and modes, and
// named pipes among the files. Tests that need them skip on Windows.

#include <YRT/Platform/Platform.h>

#include <stdexcept>
#include <string>

#include "Support/Platform.h"

#ifdef _WIN32

#include <io.h>

inline bool IsSuperuser() { return false; }

class AsOrdinaryUser {
public:
    AsOrdinaryUser() { throw std::logic_error("Windows has no user to step down to"); }
};

inline YRT::FilePtr OpenWithoutWaiting(const std::string& /*pipe*/) {
    throw std::logic_error("Windows keeps its named pipes out of the folders of files");
}

inline bool SetOwner(const std::string& /*path*/, bool /*ordinary*/) {
    throw std::logic_error("Windows keeps access lists rather than owners");
}

#define SKIP_WITHOUT_ORDINARY_USER() \
    SKIP_ON_WINDOWS(                 \
        "Windows keeps access lists rather than owners and modes, and has no user to step down to")

#else

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

inline bool IsSuperuser() { return geteuid() == 0; }

/// Permissions do not bind the superuser, so a test of them steps down for a while.
class AsOrdinaryUser {
public:
    static constexpr uid_t kNobody = 65534;

    AsOrdinaryUser() {
        if (seteuid(user_ == 0 ? kNobody : user_) != 0) throw std::runtime_error("cannot step down");
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
    ~AsOrdinaryUser() { static_cast<void>(seteuid(user_)); }

private:
    uid_t user_ = geteuid();
};

/// Gives the file to the user that `AsOrdinaryUser` steps down to, or to the superuser. Only the superuser
/// may.
inline bool SetOwner(const std::string& path, bool ordinary) {
    return chown(path.c_str(), ordinary ? AsOrdinaryUser::kNobody : 0, static_cast<gid_t>(-1)) == 0;
}

/// The reading end of a named pipe, opened without waiting for a writer.
inline YRT::FilePtr OpenWithoutWaiting(const std::string& pipe) {
    return YRT::FilePtr(fdopen(open(pipe.c_str(), O_RDONLY | O_NONBLOCK), "rb"));
}

#define SKIP_WITHOUT_ORDINARY_USER()

#endif
