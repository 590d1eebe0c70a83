// One chunk that the library cannot read fails the whole file, and any option may leave a reference dangling.

#include "Support/ExportTest.h"

namespace {

constexpr char kSceneOfEveryFamily[] = R"(
    playbackOptions -min 1 -max 2;
    for ($name in {"body", "smile", "cage"}) polyCube -n $name;
    curve -n rope -d 1 -p 0 0 0 -p 1 0 0;
    surface -n sheet -du 1 -dv 1 -ku 0 -ku 1 -kv 0 -kv 1 -p 0 0 0 -p 0 1 0 -p 1 0 0 -p 1 1 0;
    for ($type in {"camera", "spotLight", "volumeLight", "locator", "renderCone"}) createNode $type;

    createNode blinn -n paint; sets -renderable 1 -nss 1 -empty -n paintSG;
    connectAttr paint.outColor paintSG.surfaceShader; sets -fe paintSG body.f[1] sheet;
    createNode layeredTexture -n stack; connectAttr stack.outColor paint.ambientColor;
    createNode checker -n squares; connectAttr squares.outColor stack.cs[0].c;
    connectAttr squares.outColor paint.incandescence;
    createNode file -n wood; connectAttr wood.outColor paint.color; connectAttr wood.outColor stack.cs[1].c;
    createNode bump2d -n dents; connectAttr dents.outNormal paint.normalCamera;
    connectAttr wood.outAlpha dents.bumpValue;
    createNode envSphere -n sky; connectAttr sky.outColor paint.rc; connectAttr wood.outColor sky.image;
    createNode place3dTexture -n spot; connectAttr spot.wim sky.placementMatrix;

    select -cl; joint -n hip; joint -n knee -p 1 0 0; joint -n foot -p 2 0 0; ikHandle -n leg -sj hip -ee foot;
    poleVectorConstraint cage leg;
    createNode transform -n held; geometryConstraint sheet held; tangentConstraint rope held;

    blendShape smile body; skinCluster -n skin hip body; skinCluster -e -g sheet skin; cluster body sheet;
    lattice body; wire -w rope body; sculpt body; nonLinear -type bend body; deformer -type jiggle body;
    deformer -type wrap -n hug body; connectAttr cageShape.worldMesh hug.driverPoints[0];

    particle -n dust; emitter -n jet -type curve rope; createNode airField -n wind;
    connectDynamic -em jet -f wind dust;)";

using OptionSweep = ExportTest;

TEST_F(OptionSweep, AFileLoadsWhicheverFamilyIsLeftOut) {
    Mel(kSceneOfEveryFamily);
    for (const std::string off : {"mesh",         "vtxuvs",       "vtxnormals", "yrt_new_mesh", "nurbscurve",
                                  "nurbssurface", "camera",       "light",      "locator",      "volumes",
                                  "material",     "textures",     "ik",         "constraints",  "blendshape",
                                  "skinning",     "jointcluster", "lattice",    "wire",         "sculpt",
                                  "nonlinear",    "jiggle",       "wrap",       "particles",    "field"}) {
        for (const char* form : {"-yrt_version=3;", "-yrt_version=4;-yrt_new_anims=1;", "-ascii=0;"}) {
            const std::string options = "-selective=1;-" + off + "=0;" + form;
            EXPECT_NO_THROW(ExportAndLoad(options)) << options;
        }
    }
    EXPECT_THAT(shown.errors, testing::IsEmpty());
}

}  // namespace
