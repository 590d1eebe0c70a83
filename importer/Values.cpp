#include "importer/Values.h"

namespace YRT::Importer {
namespace {

/// By value, since Maya does not take a string as a constant.
template <class Scalar>
MStatus WritePlug(MPlug& plug, Scalar value) {
    return plug.setValue(value);
}
MStatus WritePlug(MPlug& plug, const XVec3& v) { return SetChildValues<double>(plug, {v.x, v.y, v.z}); }
MStatus WritePlug(MPlug& plug, const XRgba& c) { return SetChildValues<double>(plug, {c.r, c.g, c.b}); }

}  // namespace

MStatus SetPlugValue(const MFnDependencyNode& target, const MString& attribute, const PlugValue& value) {
    MStatus status;
    MPlug plug = target.findPlug(attribute, &status);
    IMPORT_CHECK(status);
    return Shown(std::visit([&](const auto& held) { return WritePlug(plug, held); }, value));
}

}  // namespace YRT::Importer
