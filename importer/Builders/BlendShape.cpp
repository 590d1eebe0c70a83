#include <maya/MFnBlendShapeDeformer.h>
#include <maya/MObjectArray.h>

#include <cstdio>

#include "importer/Builders/Builder.h"
#include "importer/Builders/Deformers.h"

namespace YRT::Importer {

MStatus CreateBlendShape(const XGeometry& geometry, XBlendShape& blendShape) {
    const MObject base = GetHostObject(&geometry);
    if (base.isNull()) return MS::kSuccess;

    MyMayaLookup& lookup = MyMayaLookup::Attach(blendShape);
    MObjectArray bases;
    bases.append(base);
    MStatus status;
    MFnBlendShapeDeformer fn;
    const MObject made =
        fn.create(bases, MFnBlendShapeDeformer::kLocalOrigin, MFnBlendShapeDeformer::kNormal, &status);
    IMPORT_CHECK(status);
    if (lookup.GetHostObject().isNull()) lookup.SetHostObject(made);
    IMPORT_TRY(Rename(fn, blendShape.GetName()));

    for (std::uint32_t i = 0; i < blendShape.GetNumTargets(); ++i) {
        const XGeometry* const target = blendShape.GetTarget(i);
        if (!target) std::fputs("NO TARGETS FOUND\n", stderr);
        const MObject shape = GetHostObject(target);
        if (shape.isNull()) continue;
        IMPORT_CHECK(fn.addTarget(base, static_cast<int>(i), shape, 1.0));
        IMPORT_CHECK(fn.setWeight(i, 0.0f));
    }
    return MS::kSuccess;
}

}  // namespace YRT::Importer
