#pragma once

// Starting a program and ending it without warning, as a user's kill does: POSIX's, with its users.

#include <stdexcept>
#include <string>
#include <vector>

#include "Support/Platform.h"

#ifdef _WIN32

#define SKIP_WITHOUT_KILLS() SKIP_ON_WINDOWS("these tests start and kill programs through POSIX's calls")

class Program {
public:
    Program(const std::vector<std::string>& /*arguments*/, bool /*asOrdinaryUser*/ = false) {
        throw std::logic_error("no POSIX processes on Windows");
    }
    unsigned long Id() const { return 0; }
    bool Runs() { return false; }
    bool Kill() { return false; }
    int Wait() { return -1; }
};

#else

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#define SKIP_WITHOUT_KILLS()

/// A program that runs beside the test, ended with it at the latest.
class Program {
public:
    /// The first argument is the program's path. As the superuser, `asOrdinaryUser` runs it as nobody.
    explicit Program(const std::vector<std::string>& arguments, bool asOrdinaryUser = false) {
        std::vector<char*> pointers;
        for (const std::string& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
        pointers.push_back(nullptr);
        id_ = fork();
        if (id_ < 0) throw std::runtime_error("cannot start " + arguments.at(0));
        if (id_ == 0) {
            constexpr unsigned kNobody = 65534;
            if (asOrdinaryUser && getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(127);
            execv(pointers[0], pointers.data());
            _exit(127);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        if (Runs()) Kill();
    }

    unsigned long Id() const { return static_cast<unsigned long>(id_); }
    bool Runs() {
        if (ended_) return false;
        int status = 0;
        if (waitpid(id_, &status, WNOHANG) != id_) return true;
        ended_ = true;
        status_ = status;
        return false;
    }
    /// As `kill -9`. False when the program had ended already.
    bool Kill() {
        if (!Runs()) return false;
        kill(id_, SIGKILL);
        Wait();
        return WIFSIGNALED(status_);
    }
    /// The exit code, or -1 when a signal ended the program.
    int Wait() {
        if (!ended_ && waitpid(id_, &status_, 0) == id_) ended_ = true;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

private:
    pid_t id_ = -1;
    bool ended_ = false;
    int status_ = 0;
};

#endif
