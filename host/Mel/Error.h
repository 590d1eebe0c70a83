#pragma once

#include <string>
#include <utility>

#include "host/Graph/Error.h"

namespace host::mel {

/// What stops a script. A command throws it without a line; the interpreter adds the line it was at, and the
/// script file that holds that line when it came from one.
class Error : public host::Error {
public:
    explicit Error(const std::string& text, int line = 0, std::string file = {})
        : host::Error(text), line_(line), file_(std::move(file)) {}

    int Line() const { return line_; }
    const std::string& File() const { return file_; }

    /// The text as the user sees it: "line 3: No object matches name: cube", or with the file in front,
    /// "scripts/rig.mel line 3: ...".
    std::string Describe() const {
        const std::string place = line_ ? "line " + std::to_string(line_) + ": " : "";
        return (file_.empty() ? "" : file_ + ' ') + place + what();
    }

private:
    int line_;
    std::string file_;
};

}  // namespace host::mel
