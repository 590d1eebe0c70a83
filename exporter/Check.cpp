#include "exporter/Check.h"

#include <maya/MGlobal.h>
#include <maya/MString.h>

namespace YRTExport {

void ShowError(const std::string& text) { MGlobal::displayError(text.c_str()); }

void ShowWarning(const std::string& text) { MGlobal::displayWarning(text.c_str()); }

bool Check(const MStatus& status) {
    if (!status) MGlobal::displayError(status.errorString());
    return !status.error();
}

}  // namespace YRTExport
