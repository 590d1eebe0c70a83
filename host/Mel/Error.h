#pragma once

#include <stdexcept>
#include <string>

namespace host::mel {

/// What stops a script. A command throws it without a line; the interpreter adds the line it was at.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text, int line = 0) : runtime_error(text), line_(line) {}

    int Line() const { return line_; }

    /// The text as the user sees it: "line 3: No object matches name: cube".
    std::string Describe() const { return line_ ? "line " + std::to_string(line_) + ": " + what() : what(); }

private:
    int line_;
};

}  // namespace host::mel
