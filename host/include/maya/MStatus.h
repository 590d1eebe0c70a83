#pragma once

#include <maya/MTypes.h>

class MString;

/// How a call ended. True means success.
class MStatus {
public:
    enum MStatusCode {
        kSuccess,
        kFailure,
        kInsufficientMemory,
        kInvalidParameter,
        kLicenseFailure,
        kUnknownParameter,
        kNotImplemented,
        kNotFound,
        kEndOfFile,
    };

    MStatus() = default;
    MStatus(MStatusCode code) : code_(code) {}

    bool operator==(const MStatus& other) const { return code_ == other.code_; }
    bool operator==(MStatusCode code) const { return code_ == code; }
    operator bool() const { return code_ == kSuccess; }

    bool error() const { return code_ != kSuccess; }
    void clear() { code_ = kSuccess; }
    MStatusCode statusCode() const { return code_; }
    MString errorString() const;

    /// Writes "<text>: <errorString>" to standard error.
    void perror(const char* text) const;
    void perror(const MString& text) const;

private:
    MStatusCode code_ = kSuccess;
};

using MS = MStatus;
