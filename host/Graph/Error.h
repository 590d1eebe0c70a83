#pragma once

#include <maya/MStatus.h>

#include <stdexcept>
#include <string>

namespace host {

/// How everything inside the host refuses a request. The API turns it into an `MStatus`, MEL into an
/// error message; it never reaches a plug-in.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, MStatus::MStatusCode code = MStatus::kInvalidParameter)
        : std::runtime_error(message), code_(code) {}

    MStatus::MStatusCode Code() const { return code_; }

private:
    MStatus::MStatusCode code_;
};

/// Throws unless `index` is below `count`.
inline void CheckIndex(size_t index, size_t count) {
    if (index >= count) {
        throw Error("Expected an index below " + std::to_string(count) + ", found " + std::to_string(index));
    }
}

}  // namespace host
