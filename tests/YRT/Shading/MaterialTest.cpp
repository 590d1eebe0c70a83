#include "ShadingTest.h"

namespace YRT {
namespace {

using testing::HasSubstr;

class Material : public ShadingTest {
protected:
    static std::string OldLines(bool withSpecular = true) {
        return std::string("ambient_color 5 6 7 8 tex 2 color 1 2 3 4 tex 1 ") +
               (withSpecular ? "specular_color 17 18 19 20 tex 5 " : "") +
               "incandescence 9 10 11 12 tex 3 transparency 13 14 15 16 tex 4 bump_map 10 env_map 11 "
               "hw_shader 40 ";
    }
    static Bytes OldRecord(const char* ambient = "ambient_color", const char* colour = "color",
                           const char* specular = "specular_color") {
        return Bytes::Node("m", 50)
            .Raw(Input(ambient, 2, {5, 6, 7, 8}) + Input(colour, 1, {1, 2, 3, 4}) +
                 Input(specular, 5, {17, 18, 19, 20}))
            .Raw(Input("incandescence", 3, {9, 10, 11, 12}) + Input("transparency", 4, {13, 14, 15, 16}))
            .F32(21)
            .U32(10, 11, 40);
    }
    int LoadOldText(XFn::Type type, const std::string& body) {
        return LoadText(GetChunkName(type) + (" m { id 50 " + body) + " }\n", 3);
    }
};

TEST_F(Material, StartsWithItsDefaults) {
    EXPECT_EQ(Body(Make<XPhong>("new")),
              "\thw_shader 0\n\tcolour 0.65 0.65 0.65 1 input 0\n\tambient_colour 0.2 0.2 0.2 1 input 0\n"
              "\tincandescence 0 0 0 1 input 0\n\ttransparency 0 0 0 1 input 0\n\tbump_map 0\n\tenv_map 0\n"
              "\tspecular_colour 0 0 0 1 input 0\n\tshininess 0\n");
}

TEST_F(Material, AnswersTheNodesOfItsInputs) {
    const auto& phong = Get<XPhong>("phong");
    EXPECT_EQ(IdOf(phong.GetDiffuseInput()), 1);
    EXPECT_EQ(IdOf(phong.GetAmbientInput()), 2);
    EXPECT_EQ(IdOf(phong.GetEmissionInput()), 3);
    EXPECT_EQ(IdOf(phong.GetTransparencyInput()), 4);
    EXPECT_EQ(IdOf(phong.GetSpecularInput()), 5);
}

TEST_F(Material, HasTheseBinaryRecords) {
    const Bytes material = Bytes::Node("m", 50).U32(40).Raw(Input("colour", 1, {1, 2, 3, 4}));
    const Bytes specular =
        Bytes(material)
            .Raw(Input("ambient_colour", 2, {5, 6, 7, 8}) + Input("incandescence", 3, {9, 10, 11, 12}))
            .Raw(Input("transparency", 4, {13, 14, 15, 16}))
            .U32(10, 11)
            .Raw(Input("specular_colour", 5, {17, 18, 19, 20}));
    const Bytes surface = Bytes(material).Raw(Input("transparency", 2, {5, 6, 7, 8}));
    const struct {
        XFn::Type type;
        Bytes record;
        std::string text;
    } cases[] = {
        {XFn::kPhong, Bytes(specular).F32(21), Body(Get("phong"))},
        {XFn::kAnisotropic, Bytes(specular).F32(21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33).U8(1),
         Body(Get("anisotropic"))},
        // The names that inputs have here stay out of the text.
        {XFn::kLayeredShader,
         Bytes(surface).U32(-2, 1).Raw(Input("a b", 7, {1}) + Input("", 8, {2}) + Input("c", 9, {3})),
         Body(Get("surface")) + "compositing_flag -2\ninputs 1\n\t\tcolour 1 0 0 0 input 7\n"
                                "\t\ttransparency 2 0 0 0 input 8\n\t\tglow 3 0 0 0 input 9\n"},
        {XFn::kRampShader,
         Bytes(surface).U32(1).Raw(Input("key", 7, {1})).F32(0.5).U32(7, 0, 0, 0, 0, 0, 1).F32(2, 3).U32(1),
         Body(Get("surface")) +
             "\tcolour_ramp 1\n\tvalue 1 0 0 0 input 7\n\t\tposition 0.5\n\t\tinterp_type kInvalid\n\n"
             "\tspecular_ramp 0\n\n\ttransparency_ramp 0\n\n\temission_ramp 0\n\n\tenvironment_ramp 0\n\n"
             "\tspecular_roll_off_ramp 0\n\n\treflectivity_ramp 1\n\t\tvalue 2\n\t\tposition "
             "3\n\t\tinterp_type kLinear\n"},
    };
    for (const auto& [type, record, text] : cases) {
        const Bytes file = Bytes::File().Chunk(type, record);
        ASSERT_EQ(LoadBytes(file), kSuccess) << log;
        EXPECT_EQ(Body(Get("m")), text);
        EXPECT_EQ(SaveBytes(model), file.Get());
    }
}

TEST_F(Material, KeepsItsShareOfTheOldLayout) {
    const std::string material = Body(Get("background"));
    const std::string surface = material + "\ttransparency 13 14 15 16 input 4\n";
    const struct {
        XFn::Type type;
        const char* textTail;
        Bytes binaryTail;
        std::string expected;
    } cases[] = {
        {XFn::kLambert, "", {}, Body(Get("lambert"))},
        {XFn::kPhong, "shininess 21", {}, Body(Get("phong"))},
        {XFn::kBlinn, "eccentricity 0.25 specular_roll_off 0.75", Bytes().F32(0.25, 0.75),
         Body(Get("blinn"))},
        {XFn::kPhongE, "highlight_size 22 roughness 23", Bytes().F32(22, 23), Body(Get("phongE"))},
        {XFn::kAnisotropic,
         "tangentu 21 22 23 24 tangentv 25 26 27 28 correlation_x 29 correlation_y 30 roughness 31 "
         "rotate_angle 32 refractive_index 33 anisotropic_reflectivity 1",
         Bytes().F32(21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33).U8(1), Body(Get("anisotropic"))},
        {XFn::kUseBackground, "", {}, material},
        {XFn::kSurfaceShader, "", {}, surface},
        {XFn::kRampShader,
         "",
         {},
         material + "\ttransparency 0 0 0 1 input 0\n\tcolour_ramp 0\n\n\tspecular_ramp 0\n\n"
                    "\ttransparency_ramp 0\n\n\temission_ramp 0\n\n\tenvironment_ramp "
                    "0\n\n\tspecular_roll_off_ramp 0\n\n\treflectivity_ramp 0\n"},
        {XFn::kLayeredShader, "colour_inputs 1 7 transparency_inputs 1 8 glow_inputs 1 9 compositing_flag 1",
         Bytes().U32(1, 7, 1, 8, 1, 9, 1),
         surface + "compositing_flag 1\ninputs 1\n\t\tcolour 0 0 0 1 input 7\n\t\ttransparency 0 0 0 1 input "
                   "8\n\t\tglow 0 0 0 1 input 9\n"},
    };
    for (const auto& [type, textTail, binaryTail, expected] : cases) {
        SCOPED_TRACE(GetTypeName(type));
        ASSERT_EQ(LoadOldText(type, OldLines(type != XFn::kLambert) + textTail), kSuccess) << log;
        EXPECT_EQ(Body(Get("m")), expected);
        const std::string withPresentNames = SaveBytes(model);
        ASSERT_EQ(LoadBytes(Bytes::File(3).Chunk(type, OldRecord().Raw(binaryTail.Get()))), kSuccess) << log;
        EXPECT_EQ(SaveBytes(model), withPresentNames);
    }
}

TEST_F(Material, ChecksTheOldLayout) {
    const struct {
        XFn::Type type;
        Bytes record;
        bool read;
    } cases[] = {
        {XFn::kLambert, OldRecord("x"), false},
        {XFn::kLambert, OldRecord("ambient_color", "color", "x"), false},
        {XFn::kSurfaceShader, OldRecord("ambient_color", "colour"), false},
        {XFn::kSurfaceShader, OldRecord("x", "color", "x"), true},
        {XFn::kLayeredShader, OldRecord().U32(1, 7, 0, 1, 9, 0), false},
    };
    for (const auto& [type, record, read] : cases) {
        LoadBytes(Bytes::File(3).Chunk(type, record));
        EXPECT_EQ(model.FindNode("m") != nullptr, read) << type;
    }

    log.clear();
    EXPECT_EQ(LoadOldText(XFn::kLambert, OldLines()), kReadWriteError);
    EXPECT_THAT(log, HasSubstr("Expected incandescence got specular_color"));
    EXPECT_EQ(LoadOldText(
                  XFn::kLayeredShader,
                  OldLines() + "colour_inputs 1 7 transparency_inputs 1 8 glow_inputs 0 compositing_flag 0"),
              kReadWriteError);
    EXPECT_THAT(log,
                HasSubstr("Layered Shader inputs are invalid. Aborting the reading of the layered shader"));
}

TEST_F(Material, TakesOnlyLinksOfTheRightKind) {
    auto& lambert = Get<XLambert>("lambert");
    XModel other;
    EXPECT_FALSE(lambert.SetHardwareShader(nullptr));
    EXPECT_TRUE(SetNodeProperty(lambert, 1, &lambert));
    EXPECT_EQ(IdOf(lambert.GetHardwareShader()), 40);
    EXPECT_TRUE(SetNodeProperty(lambert, 6, other.CreateNode<XBumpMap>()));
    EXPECT_EQ(IdOf(lambert.GetBumpMap()), 10);

    EXPECT_TRUE(SetNodeProperty(lambert, 6, &Get("cube")));
    EXPECT_TRUE(lambert.SetEnvMap(&Get("bump")));
    EXPECT_EQ(lambert.GetEnvMap(), nullptr);
    EXPECT_THAT(Body(lambert), HasSubstr("\tbump_map 0\n\tenv_map 10\n"));
}

TEST_F(Material, BlinnDerivesItsShininessOnlyForTheBinaryForm) {
    auto& blinn = Get<XBlinn>("blinn");
    blinn.SetEccentricity(0.5);
    SaveText(model);
    blinn.GetDataSize();
    EXPECT_EQ(blinn.GetShininess(), 67.5);
    EXPECT_EQ(NodeCast<XBlinn>(blinn.Clone())->GetShininess(), 67.5);
    SaveBytes(model);
    EXPECT_EQ(blinn.GetShininess(), 45);
}

TEST_F(Material, LayersChangeOnlyByWhatFits) {
    auto& layered = Get<XLayeredShader>("layered");
    const XBaseProperties& properties = *layered.GetProperties();
    EXPECT_FALSE(properties.SetInt(&layered, 3, -1));
    EXPECT_TRUE(properties.SetInt(&layered, 3, 3));
    EXPECT_FALSE(properties.SetNodeList(&layered, 6, {nullptr, nullptr}));
    EXPECT_TRUE(properties.SetNodeList(&layered, 5, {&Get("ramp"), &Get("bump"), &Get("surface")}));
    layered.SetIsTexture(2);
    EXPECT_EQ(PropertiesOf(layered, 3),
              "num_layers=3 glow_layers=phong;surface;null; transparency_layers=ramp;null;surface; "
              "colour_layers=blinn;phongE;null; is_texture=true");
    EXPECT_EQ(IdOf(layered.GetColourLayer(1)), 26);
    EXPECT_EQ(IdOf(layered.GetTransparencyLayer(2)), 28);
    EXPECT_EQ(IdOf(layered.GetGlowLayer(0)), 25);
    EXPECT_EQ(log, "");

    EXPECT_EQ(layered.GetGlowLayer(3), nullptr);
    EXPECT_FALSE(layered.SetLayer(3, nullptr, nullptr, nullptr));
    EXPECT_EQ(log, "Error : invalid layer_index specified\nError : invalid layer_index specified\n");
}

TEST_F(Material, RampReadsAnUnknownInterpolationAsASpline) {
    ASSERT_EQ(LoadText(Replaced(Sample(), "kLinear", "KLINEAR")), kSuccess) << log;
    EXPECT_EQ(Get<XRampShader>("ramp").GetRamps().colour.at(0).interpolation, XRampShader::kSpline);
}

TEST_F(Material, ListsAnInstanceForEachGroupThatUsesIt) {
    const auto& phong = Get<XPhong>("phong");
    XInstance& single = model.AddInstance();
    XInstance& grouped = model.AddInstance();
    single.SetMaterial(&phong);
    grouped.AddMaterialGroups({{25, {0}}, {22, {1}}, {25, {2}}});
    XInstanceList instances;
    EXPECT_TRUE(phong.GetInstances(instances));
    EXPECT_THAT(std::vector(instances.begin(), instances.end()),
                testing::ElementsAre(&single, &grouped, &grouped));
}

TEST_F(Material, CountsItsUsesAsTheLinksChange) {
    const auto& phong = Get<XPhong>("phong");
    const auto& blinn = Get<XBlinn>("blinn");
    XInstance& a = model.AddInstance();
    XInstance& b = model.AddInstance();
    const auto uses = [&] { return std::pair{phong.GetNumUses(), blinn.GetNumUses()}; };
    const auto usersOfPhong = [&] {
        XInstanceList instances;
        phong.GetInstances(instances);
        return std::vector(instances.begin(), instances.end());
    };
    using Uses = std::pair<std::size_t, std::size_t>;

    EXPECT_EQ(uses(), Uses(0, 0));
    a.SetMaterial(&phong);
    b.SetMaterial(&phong);
    EXPECT_EQ(uses(), Uses(2, 0));
    a.SetMaterial(&blinn);
    EXPECT_EQ(uses(), Uses(1, 1));
    // Groups take the place of the single material.
    b.SetMaterial(&blinn, 1);
    EXPECT_EQ(uses(), Uses(0, 2));
    b.SetMaterial(&phong);
    EXPECT_EQ(uses(), Uses(1, 2));
    a.SetMaterial(nullptr);
    EXPECT_EQ(uses(), Uses(1, 1));
    b.AddMaterialGroups({{phong.GetID(), {5}}});
    a.SetMaterial(&phong);
    EXPECT_EQ(uses(), Uses(3, 1));
    EXPECT_THAT(usersOfPhong(), testing::ElementsAre(&a, &b, &b));

    ASSERT_TRUE(model.DeleteInstance(a.GetID()));
    EXPECT_EQ(uses(), Uses(2, 1));
    b.SetMaterial(&blinn, 0);
    EXPECT_EQ(uses(), Uses(1, 2));
    EXPECT_THAT(usersOfPhong(), testing::ElementsAre(&b));
}

}  // namespace
}  // namespace YRT
