#include "importer/Context.h"
#include "importer/Console.h"

#include <maya/MString.h>

#include "importer/Status.h"

namespace YRT::Importer {

void ImportContext::AddInfluence(const XBone* bone) {
    if (bone) influences_.insert(bone);
}

void ImportContext::QueuePostProcess(std::unique_ptr<YRTImportPostProcess> action) {
    postProcessQueue_.push_back(std::move(action));
}

MStatus ImportContext::RunPostProcess() {
    for (const auto& action : postProcessQueue_) IMPORT_CHECK(action->Process());
    return MS::kSuccess;
}

void WarnAbout(const char* text, const XBase& node) { ShowWarning(MString(text) + node.GetName()); }

}  // namespace YRT::Importer
