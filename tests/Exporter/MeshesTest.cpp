#include <maya/MFnMesh.h>
#include <maya/MItMeshPolygon.h>

#include <sstream>

#include "Support/ExportTest.h"
#include "Support/Pattern.h"
#include "host/Nodes/Deformers/Cluster.h"
#include "host/Nodes/Deformers/Deformer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// What one corner of a face has, in one list: point, normal, uv and colour. What it lacks is left out.
using CornerNumbers = std::vector<double>;

const host::NodeTypes kHandleDrivenTypes{
    {.name = "handleDriven",
     .base = "geometryFilter",
     .fn = MFn::kNonLinear,
     .attributes = {host::attr::Typed("deformerData", "dd")}},
    {.name = "drivingHandle",
     .base = "shape",
     .fn = MFn::kDeformFunc,
     .attributes = {host::attr::Typed("deformerData", "dd")}},
};

class ExportMeshes : public ExportTest {
protected:
    static constexpr std::uint32_t kNoIndex = 0xFFFFFFFF;

    template <class Array, class T>
    static Array ArrayOf(std::initializer_list<T> items) {
        return Array(items.begin(), static_cast<unsigned>(items.size()));
    }
    static MIntArray Ints(std::initializer_list<int> items) { return ArrayOf<MIntArray>(items); }
    static MFloatArray Floats(std::initializer_list<float> items) { return ArrayOf<MFloatArray>(items); }

    /// A mesh under a new transform, with the empty uv set "map1".
    void MakeMesh(const std::string& name, std::initializer_list<MFloatPoint> points, const MIntArray& sizes,
                  const MIntArray& vertices) {
        Mel("createNode transform -n " + name);
        mesh.create(static_cast<int>(points.size()), static_cast<int>(sizes.length()),
                    ArrayOf<MFloatPointArray>(points), sizes, vertices, GetNode(name));
        mesh.setName((name + "Shape").c_str());
    }
    void MakeTriangle(const std::string& name) {
        MakeMesh(name, {{0, 0}, {2, 0}, {0, 1}}, Ints({3}), Ints({0, 1, 2}));
    }

    void MapTriangle(const MString& set) {
        mesh.setUVs(Floats({0, 1, 0}), Floats({0, 0, 1}), &set);
        mesh.assignUVs(Ints({3}), Ints({0, 1, 2}), &set);
    }
    void Paint(const char* name, const MIntArray& ids) {
        const MString set = mesh.createColorSetWithName(name);
        mesh.setColors(ArrayOf<MColorArray, MColor>({{1, 0, 0, 1}, {0, 0.25f, 0.5f, 0.75f}}), &set);
        mesh.assignColors(ids, &set);
    }
    void Shade(const std::string& material, const std::string& members) {
        Mel("shadingNode -asShader lambert -n " + material + "; sets -renderable true -nss true -empty -n " +
            material + "SG; connectAttr " + material + ".outColor " + material +
            "SG.surfaceShader; sets -fe " + material + "SG " + members);
    }

    YRT::XInstance& InstanceUnder(const char* bone) {
        YRT::XInstanceList instances;
        if (!Get<YRT::XBone>(bone).GetInstances(instances) || instances.size() != 1)
            throw std::runtime_error("not one instance");
        return *instances[0];
    }

    std::vector<CornerNumbers> CornersOfHost() const {
        MPointArray points;
        MFloatVectorArray normals;
        MFloatArray us, vs;
        MColorArray colours;
        mesh.getPoints(points);
        mesh.getNormals(normals);
        mesh.getUVs(us, vs);
        mesh.getColors(colours);
        std::vector<CornerNumbers> corners;
        for (MItMeshPolygon face(mesh.object()); !face.isDone(); face.next()) {
            for (int i = 0, index = 0; i < static_cast<int>(face.polygonVertexCount()); ++i) {
                const MPoint& p = points[face.vertexIndex(i)];
                const MFloatVector& n = normals[face.normalIndex(i)];
                CornerNumbers& numbers = corners.emplace_back(CornerNumbers{p.x, p.y, p.z, n.x, n.y, n.z});
                if (face.getUVIndex(i, index)) numbers.insert(numbers.end(), {us[index], vs[index]});
                if (face.getColorIndex(i, index) && index >= 0)
                    numbers.insert(numbers.end(),
                                   {colours[index].r, colours[index].g, colours[index].b, colours[index].a});
            }
        }
        return corners;
    }

    static std::vector<CornerNumbers> CornersOf(const YRT::XMesh& loaded) {
        const YRT::XMeshVertexColours& colours = *loaded.GetVertexColours();
        std::vector<CornerNumbers> corners;
        for (std::size_t f = 0; f < loaded.GetNumFaces(); ++f) {
            const YRT::XMeshFace face = loaded.GetFaces()[f];
            for (std::size_t i = 0; i < face.GetNumVertices(); ++i) {
                const YRT::XVec3 &p = loaded.GetPoints()[face.GetPointIndex(i)],
                                 &n = loaded.GetNormals()[face.GetNormalIndex(i)];
                CornerNumbers& numbers = corners.emplace_back(CornerNumbers{p.x, p.y, p.z, n.x, n.y, n.z});
                if (const std::uint32_t uv = face.GetUvIndex(i, 0); uv != kNoIndex)
                    numbers.insert(numbers.end(), {loaded.GetUvCoords(0)[uv].x, loaded.GetUvCoords(0)[uv].y});
                if (const std::uint32_t index = colours.GetFaceColourIndices(0, f)[i]; index != kNoIndex) {
                    const YRT::XRgba& c = colours.GetColours(0)[index];
                    numbers.insert(numbers.end(), {c.r, c.g, c.b, c.a});
                }
            }
        }
        return corners;
    }

    static void AppendElement(const YRT::XVertexSet& set, std::size_t corner, CornerNumbers& numbers) {
        const std::uint32_t index = set.GetIndexSet()->GetIndex(corner);
        if (index == kNoIndex) return;
        for (const float value : set.GetFloats().subspan(index * set.GetElementSize(), set.GetElementSize()))
            numbers.push_back(value);
    }

    static std::vector<CornerNumbers> CornersOf(const YRT::XPolygonMesh& loaded) {
        std::vector<CornerNumbers> corners;
        for (std::size_t i = 0; i < loaded.GetNumFaceVertices(); ++i) {
            const YRT::XVec3& p = loaded.GetPoints()[loaded.GetPointIndexSet()->GetIndex(i)];
            CornerNumbers& numbers = corners.emplace_back(CornerNumbers{p.x, p.y, p.z});
            for (const YRT::XVertexSet* set :
                 {loaded.GetVertexSet("normals"), loaded.GetUvSet(0), loaded.GetColourSet(0)})
                AppendElement(*set, i, numbers);
        }
        return corners;
    }

    MFnMesh mesh;
};

TEST_F(ExportMeshes, EachFormVersionAndLayoutHoldsTheScene) {
    // A folded strip whose middle face has no uvs and whose last has no material.
    MakeMesh("strip", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0, 1}, {2, 1, 3}}, Ints({4, 3, 3}),
             Ints({0, 1, 2, 3, 1, 4, 2, 4, 5, 2}));
    mesh.setUVs(Floats({0, 0.5f, 0.5f, 0, 1}), Floats({0, 0, 1, 1, 0.125f}));
    mesh.assignUVs(Ints({4, 0, 3}), Ints({0, 1, 2, 3, 1, 4, 2}));
    Paint("paint", Ints({0, 1, 1, 0, -1, 1, 0, 0, 0, 1}));
    Mel("createNode transform -n group; parent strip group; createNode transform -n copy; parent -add -s "
        "stripShape copy;");
    Shade("red", "\"strip|stripShape.f[1]\"");
    Shade("blue", "\"strip|stripShape.f[0]\"");
    Shade("green", "\"copy|stripShape\"");
    Mel("sets -n parts group copy; playbackOptions -min 1 -max 3;");
    Key("strip.tx", 0, 1);
    const std::vector<CornerNumbers> expected = CornersOfHost();

    const std::string asTake = "-yrt_new_anims=1;";
    const struct {
        std::string options;
        bool isPolygonMesh;
    } layouts[] = {{"-yrt_version=3;", false},
                   {"-yrt_new_mesh=0;", false},
                   {"-yrt_new_mesh=0;" + asTake, false},
                   {"", true},
                   {asTake, true},
                   {"-tangents=0;", true}};
    for (const auto& [options, isPolygonMesh] : layouts) {
        for (const char* form : {"-ascii=1;", "-ascii=0;"}) {
            SCOPED_TRACE(options + form);
            ExportAndLoad(options + form);
            EXPECT_EQ(Get<YRT::XBone>("strip").GetParent(), &Get("group"));
            YRT::XNodeList members;
            Get<YRT::XObjectSet>("parts").GetItems(members);
            EXPECT_THAT(NamesOf(members), ElementsAre("group", "copy"));
            if (options.find(asTake) == std::string::npos) {
                ASSERT_EQ(model.GetNumAnimCycles(), 1u);
                const YRT::XBoneAnimKeys& keys = *model.GetAnimCycle(0)->GetBoneAnimKeys(&Get("strip"));
                ASSERT_EQ(keys.GetNumKeys(), 3u);
                EXPECT_NEAR(keys.GetTranslate()[1].x, 0.5, 1e-6);
                EXPECT_NEAR(keys.GetTranslate()[2].x, 1, 1e-6);
            } else {
                EXPECT_THAT(SamplesOf(InTake("strip", "translate")),
                            FloatsNear({0, 0, 0, 0.5, 0, 0, 1, 0, 0}));
            }

            const YRT::XInstance &first = InstanceUnder("strip"), &second = InstanceUnder("copy");
            ASSERT_EQ(first.GetShape(), second.GetShape());
            const std::string shape = first.GetShape()->GetName();
            const auto corners =
                isPolygonMesh ? CornersOf(Get<YRT::XPolygonMesh>(shape)) : CornersOf(Get<YRT::XMesh>(shape));
            ASSERT_EQ(corners.size(), expected.size());
            for (std::size_t i = 0; i < corners.size(); ++i)
                EXPECT_THAT(corners[i], FloatsNear(expected[i], 1e-5)) << i;

            std::vector<std::string> materialOfFace(3, "in no group");
            for (std::size_t group = 0; group < first.GetNumMaterialGroups(); ++group) {
                YRT::XIndexArray faces;
                first.GetFaces(group, faces);
                for (const std::uint32_t face : faces)
                    materialOfFace.at(face) =
                        first.GetMaterial(group) ? first.GetMaterial(group)->GetName() : "none";
            }
            EXPECT_THAT(materialOfFace, ElementsAre("blue", "red", "none"));
            EXPECT_EQ(second.GetMaterial(), &Get("green"));
        }
    }
}

TEST_F(ExportMeshes, ASmallSceneGivesThisText) {
    MakeTriangle("tri");
    MapTriangle("map1");
    Mel("setAttr tri.t 1 2 3; sets -fe initialShadingGroup triShape;");
    // The transforms of the cameras that every scene has come first, with the ids 1 to 4.
    const char* const kOptions = "-anim=0;-sets=0;-layers=0;-rlayers=0;-camera=0;";
    const std::string text = ExportAndLoad(std::string(kOptions) + "-tangents=0;");
    std::vector<std::string> heads;
    std::istringstream lines(text);
    for (std::string line, previous; std::getline(lines, line); previous = line) {
        if (line == "{") heads.push_back(previous);
    }
    EXPECT_THAT(heads, ElementsAre("INFO info", "LAMBERT lambert1", "POLYGON_MESH triShape", "BONE front",
                                   "BONE persp", "BONE side", "BONE top", "BONE tri"));
    EXPECT_THAT(Chunk(text, "BONE persp"), HasSubstr("\tvisible\t0\n"));

    EXPECT_EQ(
        Chunk(text, "LAMBERT lambert1") + Chunk(text, "POLYGON_MESH triShape") + Chunk(text, "BONE tri"),
        "LAMBERT lambert1\n{\n\tid 7\n\thw_shader 0\n"
        "\tcolour 0.5 0.5 0.5 1 input 0\n\tambient_colour 0 0 0 1 input 0\n"
        "\tincandescence 0 0 0 1 input 0\n\ttransparency 0 0 0 1 input 0\n"
        "\tbump_map 0\n\tenv_map 0\n}\n"

        "POLYGON_MESH triShape\n{\n\tid 6\n\tpoints 3\n\t\t0 0 0\n\t\t2 0 0\n\t\t0 1 0\n"
        "\tdeformer_queue 0\n\tintermediate_object 0\n\tpoint_index_set \"points\"\n"
        "\tPOLY_COUNTS 1\n\t{\n\t\t3\n\t}\n"
        "\tnum_index_sets 3\n"
        "\tINDEX_SET \"points\"\n\t{\n\t\t0 1 2\n\t}\n"
        "\tINDEX_SET \"normals\"\n\t{\n\t\t0 1 2\n\t}\n"
        "\tINDEX_SET \"map1\"\n\t{\n\t\t0 1 2\n\t}\n"
        "\tnum_vertex_sets 2\n"
        "\tVERTEX_SET \"normals\"\n\t{\n\t\tnum_elements 3\n\t\telement_size 3\n\t\tusage kNormal\n"
        "\t\tindex_set \"normals\"\n\t\telements\n\t\t\t0 0 1\n\t\t\t0 0 1\n\t\t\t0 0 1\n\t}\n"
        "\tVERTEX_SET \"map1\"\n\t{\n\t\tnum_elements 3\n\t\telement_size 2\n\t\tusage kTexCoord\n"
        "\t\tindex_set \"map1\"\n\t\telements\n\t\t\t0 0\n\t\t\t1 0\n\t\t\t0 1\n\t}\n}\n"

        "BONE tri\n{\n\tid 5\n\tvisible\t1\n\tscale_pivot\t0 0 0\n\trotate_pivot\t0 0 0\n"
        "\tmin_bound\t1 2 3\n\tmax_bound\t3 3 3\n\tscale\t1 1 1\n\ttranslate\t1 2 3\n"
        "\trotation_orient\t0 0 0 1\n\trotation\t0 0 0 1\n\tjoint_orient\t0 0 0 1\n"
        "\tbind_pose_matrix\n\t\t1 0 0 0\n\t\t0 1 0 0\n\t\t0 0 1 0\n\t\t1 2 3 1\n"
        "\trotation_order xyz\n\tinherits_transform 1\n\tshearing 0 0 0\n"
        "\trotate_pivot_translate 0 0 0\n\tscale_pivot_translate 0 0 0\n"
        "\ttranslate_limit_x -INF +INF\n\ttranslate_limit_y -INF +INF\n\ttranslate_limit_z -INF +INF\n"
        "\trotate_limit_x -INF +INF\n\trotate_limit_y -INF +INF\n\trotate_limit_z -INF +INF\n"
        "\tscale_limit_x -INF +INF\n\tscale_limit_y -INF +INF\n\tscale_limit_z -INF +INF\n"
        "\tparent 0\n\tchild_joints 0\n"
        "\tINSTANCE_LIST\n\t{\n\t\tINSTANCE triShape {\n\t\t\tobject_id 6\n\t\t\tnum_uv_sets 0\n"
        "\t\t\tmaterial 7\n\t\t}\n\t}\n}\n");

    Paint("paint", Ints({1, 0, -1}));
    const std::string old = ExportAndLoad(std::string(kOptions) + "-yrt_version=3;");
    EXPECT_THAT(
        old,
        HasSubstr(
            "MESH triShape\n{\n\tid 6\n\tpoints 3\n\t\t0 0 0\n\t\t2 0 0\n\t\t0 1 0\n\tdeformer_queue 0\n"
            "\tnormal_count 3\n\tnum_uv_sets 1\n\tface_count 1\n\tnormals\n\t\t0 0 1\n\t\t0 0 1\n\t\t0 0 1\n"
            "\ttex_coords \"map1\" 3\n\t\t0 0\n\t\t1 0\n\t\t0 1\n"
            "\tFACE 3\n\t\t0 0 0\n\t\t1 1 1\n\t\t2 2 2\n\tEXTRA_ATTRIBUTES\n\t{\n\t}\n}\n"
            "MESH_VTX_COLOURS triShapeColours\n{\n\tid 8\n\tmesh_id 6\n\tnum_colour_sets 1\n"
            "\tcolour_set \"paint\" 2\n\t\t1 0 0 1\n\t\t0 0.25 0.5 0.75\n\tfaces 1\n\t\t3   1 0 -1\n}\n"));
}

TEST_F(ExportMeshes, CornersShareATangentFrameOnlyAtOneVertexAndWhenItIsEqual) {
    Mel("polyCube -n box; polyPlane -n floor -sx 2 -sy 2;");
    ExportAndLoad();
    for (const auto& [name, frames] : {std::pair{"boxShape", 24u}, {"floorShape", 9u}}) {
        const auto& loaded = Get<YRT::XPolygonMesh>(name);
        const MFnMesh source(GetNode(name));
        EXPECT_EQ(loaded.GetVertexSet("normals")->GetNumElements(), frames);
        for (int corner = 0; corner < source.numFaceVertices(); ++corner) {
            const int vertex = static_cast<int>(loaded.GetPointIndexSet()->GetIndex(corner));
            MVector t, b;
            source.getFaceVertexTangent(corner / 4, vertex, t);
            source.getFaceVertexBinormal(corner / 4, vertex, b);
            CornerNumbers numbers;
            for (const char* set : {"tangents", "bitangents"})
                AppendElement(*loaded.GetVertexSet(set), corner, numbers);
            EXPECT_THAT(numbers, FloatsNear({t.x, t.y, t.z, b.x, b.y, b.z}));
        }
    }
}

TEST_F(ExportMeshes, OptionsAndEmptySetsDecideWhichSetsAreWritten) {
    MakeTriangle("tri");
    MapTriangle(mesh.createUVSetWithName("second"));  // The current set stays the empty one.
    mesh.createColorSetWithName("blank");
    Paint("paint", Ints({0, 1, 0}));

    const std::pair<const char*, const char*> cases[] = {
        {"", "normals tangents bitangents second paint "},
        {"-tangents=0;", "normals second paint "},
        {"-vtxnormals=0;", "second paint "},
        {"-vtxuvs=0;", "normals paint "},
        {"-vtxcolours=0;-vtxuvs=0;-vtxnormals=0;", ""},
    };
    for (const auto& [options, expected] : cases) {
        ExportAndLoad(options);
        const auto& loaded = Get<YRT::XPolygonMesh>("triShape");
        std::string names;
        for (std::size_t i = 0; i < loaded.GetNumVertexSets(); ++i)
            names += loaded.GetVertexSetAt(i)->GetName() + ' ';
        EXPECT_EQ(names, expected) << options;
    }

    ExportAndLoad("-yrt_new_mesh=0;-vtxcolours=0;");
    ASSERT_EQ(Get<YRT::XMesh>("triShape").GetNumUvSets(), 1u);
    EXPECT_EQ(Get<YRT::XMesh>("triShape").GetUvSetName(0), "second");
    EXPECT_EQ(Get<YRT::XMesh>("triShape").GetVertexColours(), nullptr);
}

TEST_F(ExportMeshes, SetsNamedLikeEarlierOnesKeepTheirOwnIndices) {
    MakeTriangle("tri");
    mesh.renameUVSet("map1", "points");
    mesh.setUVs(Floats({0, 1, 0}), Floats({0, 0, 1}));
    mesh.assignUVs(Ints({3}), Ints({2, 0, 1}));
    Paint("points", Ints({1, 1, 0}));
    ExportAndLoad();

    const auto& loaded = Get<YRT::XPolygonMesh>("triShape");
    EXPECT_THAT(loaded.GetPointIndexSet()->GetIndices(), ElementsAre(0, 1, 2));
    EXPECT_THAT(loaded.GetUvSet(0)->GetIndexSet()->GetIndices(), ElementsAre(2, 0, 1));
    EXPECT_THAT(loaded.GetColourSet(0)->GetIndexSet()->GetIndices(), ElementsAre(1, 1, 0));
    EXPECT_EQ(loaded.GetUvSet(0)->GetName(), "points");
}

TEST_F(ExportMeshes, ATexturesUvSetIsNamedWithOneWord) {
    MakeTriangle("tri");
    for (const char* name : {"light map", "spare set"}) MapTriangle(mesh.createUVSetWithName(name));
    Shade("lit", "triShape");
    Mel("shadingNode -asTexture file -n baked; connectAttr baked.outColor lit.color;"
        "uvLink -make -uvSet \"triShape.uvSet[1].uvSetName\" -texture baked;");

    const std::string text = ExportAndLoad("-textures=0;");
    const std::string bone = Chunk(text, "BONE tri");
    const std::string link = bone.substr(bone.find("\t\t\tnum_uv_sets"));
    EXPECT_THAT(link, ContainsPattern("^\t\t\tnum_uv_sets 1\n\t\t\t\t[0-9]+ light_map\n\n\t\t\tmaterial"));
    EXPECT_TRUE(Get<YRT::XPolygonMesh>("triShape").HasUvSet("light_map"));
    EXPECT_TRUE(Get<YRT::XPolygonMesh>("triShape").HasUvSet("spare set"));

    EXPECT_THAT(ExportAndLoad("-textures=0;-yrt_new_mesh=0;"),
                HasSubstr("\t\tuv_set_ids vector<int> 1\n\t\t{\n\t\t\t1\n\t\t}\n"
                          "\t\tuv_set_textures vector<string>  1\n\t\t{\n\t\t\t\"baked\"\n\t\t}\n"
                          "\t\ttexture_placement_nodes vector<int>  1\n"));
    EXPECT_TRUE(Get<YRT::XMesh>("triShape").HasUvSet("light_map"));

    // A declared type's block holds them at the depth of the chunk's own lines.
    SetOptionsFile("ExtendedNode{_type = 'mesh', visibility = 'bool'}");
    EXPECT_THAT(ExportAndLoad("-textures=0;-yrt_new_mesh=0;"),
                HasSubstr("\t{\n\t\tvisibility bool 1\n\tuv_set_ids vector<int> 1\n\t{\n\t\t1\n\t}\n"));
    EXPECT_TRUE(Get<YRT::XMesh>("triShape").GetExtraAttribute("visibility"));
}

TEST_F(ExportMeshes, MeshesOfOneShortNameHaveTheirOwnColours) {
    for (const char* name : {"a", "b"}) {
        MakeTriangle(name);
        mesh.setName("shape");
        Paint(name, Ints({0, 1, 0}));
    }
    ExportAndLoad("-yrt_new_mesh=0;");
    EXPECT_STREQ(Get<YRT::XMesh>("a|shape").GetVertexColours()->GetColourSetName(0), "a");
    EXPECT_STREQ(Get<YRT::XMesh>("b|shape").GetVertexColours()->GetColourSetName(0), "b");
}

TEST_F(ExportMeshes, AnInstanceAfterAnInstancedGroupKeepsItsOwnMaterial) {
    MakeTriangle("first");
    Mel("createNode transform -n second; parent -add -s firstShape second;");
    Shade("blue", "\"second|firstShape\"");
    // This makes the path through the second parent the third instance.
    Mel("createNode transform -n again; parent -add first again;");
    Shade("red", "\"|first|firstShape\" \"again|first|firstShape\"");
    Shade("green", "\"second|firstShape\"");
    ExportAndLoad();
    EXPECT_EQ(InstanceUnder("second").GetMaterial(), &Get("green"));
}

TEST_F(ExportMeshes, TheDeformerQueueIsInOrderOfApplication) {
    Mel("polyCube -n body; polyCube -n target;");
    const auto deform = [](const char* name, const char* shape) {
        host::CreateClusterHandle(host::CreateDeformer("cluster", name, {{host::PathNamed(shape)}}));
    };
    for (const char* name : {"first", "second", "third"}) deform(name, "bodyShape");
    deform("foreign", "targetShape");
    // Short cuts for the upstream walk, such as Maya's deformer sets are.
    Mel("addAttr -ln nearby -at message bodyShape; connectAttr first.message bodyShape.nearby;"
        "addAttr -ln other -at message bodyShape; connectAttr targetShape.message bodyShape.other;");

    for (const char* options : {"", "-yrt_version=3;"}) {
        ExportAndLoad(options);
        YRT::XNodeList queue;
        Get<YRT::XGeometry>("bodyShape").GetDeformerQueue(queue);
        EXPECT_THAT(queue, ElementsAre(&Get("first"), &Get("second"), &Get("third")));
    }
}

TEST_F(ExportMeshes, ANonLinearDeformerIsQueuedAsItsHandleWhichIsNoInstance) {
    Mel("polyCube -n body; createNode transform -n grip; createNode drivingHandle -n gripShape -p grip;");
    for (const char* name : {"held", "loose"})
        host::CreateDeformer("handleDriven", name, {{host::PathNamed("bodyShape")}});
    Mel("connectAttr gripShape.dd held.dd;");
    Init();
    Mel("yrtExport bodyShape grip");
    ASSERT_TRUE(Save());

    const std::string handleId = std::to_string(MelInt("getDataID gripShape"));
    EXPECT_THAT(SceneText(), HasSubstr("\tdeformer_queue 1 " + handleId + '\n'));
    EXPECT_THAT(Chunk(SceneText(), "BONE grip"), HasSubstr("\tINSTANCE_LIST\n\t{\n\t}\n"));
}

TEST_F(ExportMeshes, OddMeshesStillGiveAFileThatLoads) {
    Mel("createNode transform -n bare; createNode mesh -n bareShape -p bare;");
    MakeMesh("wild", {{NAN, INFINITY}, {1, -INFINITY}, {0, 1}}, Ints({3}), Ints({0, 1, 2}));
    MakeTriangle("hidden");
    mesh.setIntermediateObject(true);
    // A collected node that is no material feeds a shading group.
    Mel("polyCube -n odd; sets -renderable true -nss true -empty -n oddSG; connectAttr wild.t "
        "oddSG.surfaceShader; sets -fe oddSG odd;");

    for (const char* options : {"-yrt_new_mesh=0;", ""}) {
        const std::string text = ExportAndLoad(options);
        EXPECT_TRUE(Get<YRT::XGeometry>("bareShape").GetPoints().empty());
        EXPECT_EQ(Get<YRT::XGeometry>("wildShape").GetPoints()[0].x, 0);
        EXPECT_GT(Get<YRT::XGeometry>("wildShape").GetPoints()[0].y, 1e38);
        EXPECT_THAT(text, Not(HasSubstr("hiddenShape")));
        EXPECT_THAT(Chunk(text, "BONE odd"), HasSubstr("\tmaterial 0\n"));
    }
}

}  // namespace
