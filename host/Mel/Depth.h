#pragma once

#include "host/Mel/Error.h"

namespace host::mel {

/// One level of a recursion that a script controls. Throws `Error` before the stack could run out.
class DepthGuard {
public:
    DepthGuard(int& depth, int limit, int line) : depth_(depth) {
        if (depth_ >= limit) throw Error("The script is nested too deeply.", line);
        ++depth_;
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

}  // namespace host::mel
