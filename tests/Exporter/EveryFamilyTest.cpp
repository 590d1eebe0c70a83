// What must hold for all kinds of node alike, on a scene that has one of each.

#include <maya/MFnDependencyNode.h>
#include <maya/MPlugArray.h>

#include <set>

#include "Support/ExportTest.h"
#include "Support/TakeQueries.h"
#include "exporter/Animation/AnimatedAttrs.h"
#include "exporter/Animation/Bindings.h"
#include "exporter/Nodes.h"

namespace {

using testing::IsEmpty;
using YRTExport::AnimatedAttrInfo;
using YRTExport::NodeName;

class EveryFamilyTest : public ExportTest {
protected:
    EveryFamilyTest() {
        Mel(R"(playbackOptions -min 1 -max 2;
            for ($type in {"renderSphere", "renderBox", "renderCone", "camera", "ambientLight", "areaLight",
                           "pointLight", "directionalLight", "spotLight", "volumeLight", "locator", "airField",
                           "dragField", "gravityField", "newtonField", "radialField", "turbulenceField",
                           "uniformField", "volumeAxisField", "vortexField"})
                createNode $type;
            for ($type in {"phong", "phongE", "blinn", "anisotropic", "surfaceShader"}) {
                string $group = `sets -renderable 1 -nss 1 -empty`, $cube[] = `polyCube`;
                connectAttr (`createNode $type` + ".outColor") ($group + ".surfaceShader");
                sets -fe $group $cube[0];
            }
            particle -n dust; emitter -n jet -pos 0 0 0; connectDynamic -em jet dust;
            select -cl; joint -n hip; joint -n foot -p 0 1 0; ikHandle -sj hip -ee foot;
            createNode transform -n held;
            pointConstraint hip held; orientConstraint hip held; scaleConstraint hip held;
            aimConstraint hip `createNode transform`; parentConstraint hip `createNode transform`;
            polyCube -n body; polyCube -n fat; curve -n rope -d 1 -p 0 0 0 -p 1 0 0;
            blendShape fat body; skinCluster hip body; cluster body; lattice body;
            for ($type in {"bend", "flare", "sine", "squash", "twist", "wave"}) nonLinear -type $type body;
            deformer -type jiggle body; deformer -type wrap body; wire -w rope body; sculpt body;
            setAttr wrap1.dropoff[0] 4; setAttr wrap1.smoothness[0] 0;
            sets -n props body; createDisplayLayer -n front_row body;)");
    }

    /// The rows that are sampled from plugs of the node's own kind, not from its pose.
    static std::vector<const AnimatedAttrInfo*> PlainRowsOf(const MObject& node) {
        std::vector<const AnimatedAttrInfo*> rows = YRTExport::AnimatedAttrsOf(node);
        std::erase_if(rows, [](const AnimatedAttrInfo* row) {
            return row->source != YRTExport::SampleSource::kPlugs ||
                   !(row->streams & YRTExport::kSampledStream);
        });
        return rows;
    }

    /// The value of a property as a take would sample it.
    static std::vector<double> NumbersOf(const YRT::XBase& node, const char* property) {
        const YRT::XBaseProperties& properties = *node.GetProperties();
        const int id = node.GetPropertyId(property);
        if (bool flag; properties.GetBool(&node, id, flag)) return {flag ? 1.0 : 0.0};
        if (float number; properties.GetFloat(&node, id, number)) return {number};
        if (std::int32_t number; properties.GetInt(&node, id, number)) return {static_cast<double>(number)};
        if (std::uint32_t number; properties.GetUnsigned(&node, id, number))
            return {static_cast<double>(number)};
        if (YRT::XVec3 v; properties.GetVector3(&node, id, v)) return {v.x, v.y, v.z};
        if (YRT::XRgba c; properties.GetColour(&node, id, c)) return {c.r, c.g, c.b, 1};
        return {};
    }
};

// Chunks are held against Maya's values elsewhere. A take names its attributes and scales a second time.
TEST_F(EveryFamilyTest, ATakeSamplesWhatTheChunkHolds) {
    Mel("for ($node in `ls -type transform`) catch(`setAttr ($node + \".scale\") 2 3 7`);"
        "setAttr sculpt1StretchOrigin.translate 3 4 5;");
    shown.errors.clear();
    for (const MObject& node : YRTExport::SceneNodes()) {
        double number = 2;
        for (const AnimatedAttrInfo* row : PlainRowsOf(node)) {
            for (YRTExport::BoundPlug& bound : YRTExport::BindPlugs(node, *row)) {
                if (bound.plug.isChild() && bound.plug.parent().isConnected()) continue;
                MPlugArray drivers;
                MPlug plug = bound.plug.connectedTo(drivers, true, false) ? drivers[0] : bound.plug;
                plug.setValue(row->type == YRTExport::AnimatedAttrType::kBool ? !plug.asBool() : number++);
            }
        }
    }
    ExportAndLoad("-yrt_new_anims=1;-scaling_factor=5;");

    std::set<const AnimatedAttrInfo*> compared;
    for (const MObject& node : YRTExport::SceneNodes()) {
        const YRT::XBase* chunk = model.FindNode(NodeName(node));
        if (!chunk) continue;
        for (const AnimatedAttrInfo* row : PlainRowsOf(node)) {
            SCOPED_TRACE(NodeName(node) + ' ' + row->name);
            EXPECT_THAT(SamplesOf(FindTakeAttribute(Get<YRT::XAnimationTake>("untitled"), *chunk, row->name)),
                        FloatsNear(NumbersOf(*chunk, row->name), 1e-3));
            compared.insert(row);
        }
    }
    EXPECT_GT(compared.size(), 100u);
    EXPECT_THAT(shown.errors, IsEmpty());
    EXPECT_THAT(shown.warnings, IsEmpty());
}

TEST_F(EveryFamilyTest, AnyChunkCanBeRenamedAndCarryAttributesAndCurves) {
    std::set<std::string> types;
    for (const MObject& node : YRTExport::SceneNodes()) {
        types.insert(MFnDependencyNode(node).typeName().asChar());
        Mel("addAttr -ln tag -at \"float\" " + NodeName(node) + "; setKeyframe -t 1 -v 3 " + NodeName(node) +
            ".tag;");
    }
    std::string declarations;
    for (const std::string& type : types)
        declarations +=
            "InheritedNode{_type = '" + type + "', _header = 'MY_" + type + "', _anim = true, tag = 'float'}";
    SetOptionsFile(declarations);

    for (const std::string options : {"-yrt_version=3;", "-ascii=0;", "-material=0;", "-yrt_new_anims=1;"}) {
        SCOPED_TRACE(options);
        ExportAndLoad(options + "-animTakeOptions=3;");
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("Error")));
        for (const MObject& node : YRTExport::SceneNodes()) {
            const YRT::XBase* chunk = model.FindNode(NodeName(node));
            EXPECT_TRUE(!chunk || chunk->GetExtraAttribute("tag")) << NodeName(node);
        }
    }
    EXPECT_THAT(shown.errors, IsEmpty());
}

}  // namespace
