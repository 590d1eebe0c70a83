#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/detail/Array.h>

#include <cstdlib>
#include <iostream>

MString MStatus::errorString() const {
    switch (code_) {
        case kSuccess: return "(kSuccess): The call succeeded";
        case kFailure: break;
        case kInsufficientMemory: return "(kInsufficientMemory): There is not enough memory";
        case kInvalidParameter: return "(kInvalidParameter): An argument is not valid";
        case kLicenseFailure: return "(kLicenseFailure): There is no licence for this";
        case kUnknownParameter: return "(kUnknownParameter): An argument is not known";
        case kNotImplemented: return "(kNotImplemented): The call is not implemented";
        case kNotFound: return "(kNotFound): Nothing was found";
        case kEndOfFile: return "(kEndOfFile): The file has ended";
    }
    return "(kFailure): The call failed";
}

void MStatus::perror(const char* text) const { perror(MString(text)); }

void MStatus::perror(const MString& text) const { std::cerr << text << ": " << errorString() << '\n'; }

void host::AbortOnBadIndex(unsigned index, unsigned length) {
    std::cerr << "Index " << index << " is past the end of an array of length " << length << '\n';
    std::abort();
}
