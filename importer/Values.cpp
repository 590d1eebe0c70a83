#include "importer/Values.h"

namespace YRT::Importer {
namespace {

template <class Scalar>
MStatus WritePlug(MPlug& plug, const Scalar& value) {
    return plug.setValue(value);
}

MStatus WritePlug(MPlug& plug, const XVec3& vector) {
    unsigned index = 0;
    for (const double component : {vector.x, vector.y, vector.z}) {
        MStatus status;
        MPlug child = plug.child(index++, &status);
        IMPORT_TRY(status);
        IMPORT_TRY(child.setValue(component));
    }
    return MS::kSuccess;
}

MStatus WritePlug(MPlug& plug, const XRgba& colour) {
    return WritePlug(plug, XVec3{colour.r, colour.g, colour.b});
}

}  // namespace

MStatus SetPlugValue(MPlug plug, const PlugValue& value) {
    return Shown(std::visit([&](const auto& held) { return WritePlug(plug, held); }, value));
}

MStatus SetPlugValue(const MFnDependencyNode& target, const MString& attribute, const PlugValue& value) {
    MStatus status;
    const MPlug plug = target.findPlug(attribute, &status);
    IMPORT_CHECK(status);
    return SetPlugValue(plug, value);
}

}  // namespace YRT::Importer
