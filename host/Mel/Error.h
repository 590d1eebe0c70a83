#pragma once

#include <string>

#include "host/Graph/Error.h"

namespace host::mel {

/// What stops a script. A command throws it without a line; the interpreter adds the line it was at.
class Error : public host::Error {
public:
    explicit Error(const std::string& text, int line = 0) : host::Error(text), line_(line) {}

    int Line() const { return line_; }

    /// The text as the user sees it: "line 3: No object matches name: cube".
    std::string Describe() const { return line_ ? "line " + std::to_string(line_) + ": " + what() : what(); }

private:
    int line_;
};

}  // namespace host::mel
