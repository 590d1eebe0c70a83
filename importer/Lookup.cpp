#include "importer/Lookup.h"

#include <YRT/Core/Base.h>
#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>

namespace YRT::Importer {
namespace {

constexpr const char* kLookupType = "maya";

}  // namespace

MyMayaLookup::MyMayaLookup(XBase& node) : XUserData(&node, kLookupType) {}

MyMayaLookup& MyMayaLookup::Attach(XBase& node) {
    MyMayaLookup* const attached = Find(&node);
    return attached ? *attached : *new MyMayaLookup(node);
}

MyMayaLookup* MyMayaLookup::Find(const XBase* node) {
    return node ? static_cast<MyMayaLookup*>(node->GetUserData(kLookupType)) : nullptr;
}

MObject GetHostObject(const XBase* node) {
    const MyMayaLookup* const lookup = MyMayaLookup::Find(node);
    return lookup ? lookup->GetHostObject() : MObject::kNullObj;
}

MString CommandName(const MObject& object) {
    if (object.isNull()) return {};
    if (!object.hasFn(MFn::kDagNode)) return MFnDependencyNode(object).name();
    MDagPath path;
    return MDagPath::getAPathTo(object, path) ? path.partialPathName() : MString();
}

}  // namespace YRT::Importer
