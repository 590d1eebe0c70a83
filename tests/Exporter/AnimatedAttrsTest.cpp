// The rows of takes stand between two vocabularies, and a slip on either side would lose animation silently.

#include <YRT/YRT.h>

#include "Support/ExportTest.h"
#include "exporter/Animation/AnimatedAttrs.h"
#include "exporter/Animation/Bindings.h"

namespace {

using AnimatedAttrsTest = ExportTest;

TEST_F(AnimatedAttrsTest, EveryRowNamesAMayaAttributeAndAPropertyOfTheChunksClass) {
    const struct {
        const char *type, *chunk;
        std::size_t rows;
    } cases[] = {
        {"joint", "JOINT", 4},
        {"lambert", "LAMBERT", 4},
        {"phong", "PHONG", 6},
        {"phongE", "PHONGE", 7},
        {"blinn", "BLINN", 7},
        {"anisotropic", "ANISOTROPIC", 12},
        {"surfaceShader", "SURFACE_SHADER", 0},
        {"mesh", "POLYGON_MESH", 1},
        {"nurbsCurve", "NURBS_CURVE", 1},
        {"nurbsSurface", "NURBS_SURFACE", 1},
        {"renderSphere", "VOLUME_SPHERE", 1},
        {"renderBox", "VOLUME_BOX", 3},
        {"renderCone", "VOLUME_CONE", 2},
        {"camera", "CAMERA", 5},
        {"ambientLight", "AMBIENT_LIGHT", 3},
        {"areaLight", "AREA_LIGHT", 8},
        {"pointLight", "POINT_LIGHT", 8},
        {"directionalLight", "DIRECTIONAL_LIGHT", 9},
        {"spotLight", "SPOT_LIGHT", 15},
        {"volumeLight", "VOLUME_LIGHT", 10},
        {"aimConstraint", "AIM_CONSTRAINT", 6},
        {"orientConstraint", "ORIENT_CONSTRAINT", 6},
        {"pointConstraint", "POINT_CONSTRAINT", 6},
        {"scaleConstraint", "SCALE_CONSTRAINT", 6},
        {"parentConstraint", "PARENT_CONSTRAINT", 5},
        {"poleVectorConstraint", "BONE", 4},
        {"pointEmitter", "EMITTER", 9},
        {"airField", "AIR_FIELD", 16},
        {"dragField", "DRAG_FIELD", 11},
        {"gravityField", "GRAVITY_FIELD", 10},
        {"newtonField", "NEWTON_FIELD", 10},
        {"radialField", "RADIAL_FIELD", 10},
        {"turbulenceField", "TURBULENCE_FIELD", 11},
        {"uniformField", "UNIFORM_FIELD", 10},
        {"volumeAxisField", "VOLUME_AXIS_FIELD", 21},
        {"vortexField", "VORTEX_FIELD", 10},
        {"blendShape", "BLEND_SHAPE", 1},
        {"lattice", "LATTICE", 1},
        {"jiggle", "JIGGLE_DEFORMER", 7},
        {"deformBend", "NONLINEAR_BEND", 3},
        {"deformFlare", "NONLINEAR_FLARE", 7},
        {"deformSine", "NONLINEAR_SINE", 6},
        {"deformSquash", "NONLINEAR_SQUASH", 6},
        {"deformTwist", "NONLINEAR_TWIST", 4},
        {"deformWave", "NONLINEAR_WAVE", 5},
        {"wire", "WIRE_DEFORMER", 2},
        {"wrap", "WRAP_DEFORMER", 4},
        {"sculpt", "SCULPT_DEFORMER", 3},
    };
    for (const auto& [type, chunk, count] : cases) {
        SCOPED_TRACE(type);
        Mel(std::string("createNode ") + type + " -n a" + type);
        const MObject node = GetNode(std::string("a") + type);
        const auto reader = YRT::CreateNodeByChunkName(chunk, &model);
        ASSERT_NE(reader, nullptr);
        const auto rows = YRTExport::AnimatedAttrsOf(node);
        EXPECT_EQ(rows.size(), count);
        for (const YRTExport::AnimatedAttrInfo* row : rows) {
            EXPECT_NE(reader->GetPropertyId(row->name), 0u) << row->name;
            // A new node's arrays are empty, but one that is missing shows an error.
            const bool isArray = row->type >= YRTExport::AnimatedAttrType::kDoubleArray;
            EXPECT_TRUE(!YRTExport::BindPlugs(node, *row).empty() || isArray || !row->attribute) << row->name;
        }
        EXPECT_THAT(std::exchange(shown.errors, {}), testing::IsEmpty());
    }
}

}  // namespace
