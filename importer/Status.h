#pragma once

#include <maya/MGlobal.h>
#include <maya/MStatus.h>

#include <exception>
#include <new>

/// Returns from the calling function when `call` fails. For a failure that has been shown, or is not to be.
#define IMPORT_TRY(call)                                                        \
    do {                                                                        \
        if (const MStatus outcome_ = (call); outcome_.error()) return outcome_; \
    } while (false)

/// Shows the error and returns from the calling function when `call` fails. For calls of the host.
#define IMPORT_CHECK(call) IMPORT_TRY(::YRT::Importer::Shown(call))

namespace YRT::Importer {

/// Shows a failure as an error, and hands the status on.
inline MStatus Shown(const MStatus& status) {
    if (status.error()) MGlobal::displayError(status.errorString());
    return status;
}

/// Runs what the host has called, which must not let an exception reach it.
template <class Work>
MStatus WithoutExceptions(Work work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return Shown(MS::kInsufficientMemory);
    } catch (const std::exception& error) {
        MGlobal::displayError(error.what());
        return MS::kFailure;
    }
}

}  // namespace YRT::Importer
