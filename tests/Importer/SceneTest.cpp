#include <maya/MFnMesh.h>

#include "Support/ImportTest.h"

namespace YRT::Importer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr const char* kTriangleChunk = R"(
MESH |rig|left|sailShape
{
    id 1
    points 3  0 0 0  2 0 0  0 3 0
    deformer_queue 0
    intermediate_object 0
    normal_count 1  num_uv_sets 0  face_count 1
    normals  0 0 1
    FACE 3  0 0  1 0  2 0
}
)";

constexpr const char* kClothChunk = R"(
LAMBERT cloth
{
    id 5  hw_shader 0
    colour 0.25 0.5 0.75 1 input 0
    ambient_colour 0 0 0 1 input 0
    incandescence 0 0 0 1 input 0
    transparency 0 0 0 1 input 0
    bump_map 0  env_map 0
}
)";

constexpr const char* kCycleChunk = R"(
ANIM_CYCLE "drift"
{
    num_bones 1  start 0  end 2  num_frames 3  fps 25
    BONE_ANIM 4
    {
        0 0 0 1  0 2 5  1 1 1
        0 0 0 1  0 2 6  1 1 1
        0 0 0 1  0 2 9  1 1 1
    }
}
)";

constexpr const char* kCollectionChunks = R"(
DISPLAY_LAYER alpha { id 10  num_items 1  3 }
DISPLAY_LAYER Beta { id 11  num_items 2  4 99 }
RENDER_LAYER sky { id 12  num_items 1  2 }
OBJECT_SET picked
{
    id 13  num_items 3  4 99 1
    annotation "for review"
}
OBJECT_SET unpicked
{
    id 14  num_items 0
    annotation ""
}
)";

std::string SceneBone(const std::string& head, const std::string& place, const std::string& links,
                      bool holdsSail) {
    std::string lines = holdsSail ? FileText::HolderLines({1}, "material 5") : FileText::BoneLines();
    lines =
        FileText::Replaced(lines, "translate\t0 0 0\n\trotation_orient\t0 0 0 1\n\trotation\t0 0 0 1", place);
    lines = FileText::Replaced(lines, "parent 0\n\tchild_joints 0", links);
    return "BONE " + head + '\n' + lines + "}\n";
}

/// A root that is turned by a quarter about z, and two children that show one triangle.
std::string HandWrittenScene() {
    return std::string(kTriangleChunk) + kClothChunk +
           SceneBone("|rig { id 2",
                     "translate 10 0 0 rotation_orient 0 0 0 1 rotation 0 0 0.70710678 0.70710678",
                     "parent 0 child_joints 2 4 3", false) +
           SceneBone("|rig|left { id 3", "translate 1 0 0 rotation_orient 0 0 0 1 rotation 0 0 0 1",
                     "parent 2 child_joints 0", true) +
           SceneBone("|rig|right { id 4", "translate 0 2 5 rotation_orient 0 0 0 1 rotation 0 0 0 1",
                     "parent 2 child_joints 0", true) +
           kCollectionChunks + kCycleChunk;
}

class ImportScene : public ImportTest, public testing::WithParamInterface<const char*> {
protected:
    ImportScene() : ImportTest(GetParam(), ImportLogLock::kRead) {}  // One of them reads the log.
};

INSTANTIATE_TEST_SUITE_P(BothBuilds, ImportScene, testing::Values("scenein", "sceneinlegacy"));

TEST_P(ImportScene, ArrivesWithHierarchyInstancesShadingLayersSetsAndKeys) {
    const std::string path = folder.Write("scene.yrt", FileText::Header() + HandWrittenScene());
    Mel("currentTime 0; file -import " + Quoted(path));
    EXPECT_THAT(Complaints(), IsEmpty());

    EXPECT_THAT(MelStrings("listRelatives -children rig"), ElementsAre("right", "left"));
    EXPECT_THAT(MelFloats("getAttr right.worldMatrix"),
                FloatsNear({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 8, 0, 5, 1}));
    EXPECT_EQ(GetNode("left|sailShape"), GetNode("right|sailShape"));
    MPointArray points;
    ASSERT_TRUE(MFnMesh(GetPath("left|sailShape")).getPoints(points, MSpace::kWorld));
    EXPECT_TRUE(points[2].isEquivalent({7, 1, 0}, 1e-5));

    EXPECT_THAT(MelFloats("getAttr cloth.color"), FloatsNear({0.25, 0.5, 0.75}));
    EXPECT_THAT(MelStrings("listConnections defaultShaderList1.shaders"), ElementsAre("lambert1", "cloth"));
    EXPECT_THAT(MelStrings("sets -q clothSG"), UnorderedElementsAre("left|sailShape", "right|sailShape"));
    EXPECT_THAT(MelFloats("keyframe -q -tc -vc right.tz"), FloatsNear({0, 5, 1, 6, 2, 9}));

    EXPECT_EQ(MelInt("getAttr Beta.identification"), 1);
    EXPECT_EQ(MelInt("getAttr alpha.identification"), 2);
    EXPECT_EQ(MelInt("getAttr sky.identification"), 1);
    EXPECT_THAT(MelStrings("listConnections alpha.drawInfo"), ElementsAre("left"));
    EXPECT_THAT(MelStrings("listConnections Beta.drawInfo"), ElementsAre("right"));
    EXPECT_THAT(MelStrings("listConnections -source false sky.renderInfo"), ElementsAre("rig"));
    EXPECT_EQ(MelString("nodeType sky"), "renderLayer");
    EXPECT_THAT(MelStrings("sets -q picked"), UnorderedElementsAre("right", "left|sailShape"));
    EXPECT_EQ(MelString("sets -q -text picked"), "for review");
    EXPECT_THAT(MelStrings("sets -q unpicked"), IsEmpty());
}

TEST_P(ImportScene, ASecondImportKeepsToItsOwnNodes) {
    ASSERT_TRUE(ImportText(HandWrittenScene()));
    ASSERT_TRUE(ImportText(HandWrittenScene()));
    EXPECT_THAT(Complaints(), IsEmpty());

    EXPECT_NE(GetNode("rig|left|sailShape"), GetNode("rig1|left|sailShape"));
    EXPECT_THAT(MelStrings("listConnections alpha.drawInfo"), ElementsAre("rig|left"));
    EXPECT_THAT(MelStrings("listConnections alpha1.drawInfo"), ElementsAre("rig1|left"));
    EXPECT_THAT(MelStrings("sets -q picked1"), UnorderedElementsAre("rig1|right", "rig1|left|sailShape"));
}

TEST_P(ImportScene, WorksAfterUnloadingAndLoadingAgain) {
    const std::string plugin = GetParam();
    EXPECT_EQ(host::FindPlugin(plugin)->apiVersion, plugin == "scenein" ? "201000" : "700");
    EXPECT_THAT(shown.infos, ElementsAre(testing::StartsWith("YRT Maya Importer")));
    EXPECT_FALSE(ImportPath(folder.Path("missing.yrt")));
    EXPECT_THAT(ImportLog(), testing::HasSubstr("missing.yrt"));

    Mel("unloadPlugin " + plugin);
    EXPECT_EQ(host::FindTranslatorOwner("YRT Import"), nullptr);
    Mel("loadPlugin " + plugin);
    EXPECT_EQ(ImportLog(), "");
    ASSERT_TRUE(ImportText(HandWrittenScene()));
    EXPECT_TRUE(MelInt("objExists \"rig|right|sailShape\""));
}

}  // namespace
}  // namespace YRT::Importer
