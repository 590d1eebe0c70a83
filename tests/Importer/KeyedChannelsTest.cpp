// Every property that a take keys, on every kind of node that has one.

#include <sstream>

#include "Support/ImportTest.h"

namespace YRT::Importer {
namespace {

// A channel is "property=attribute", or one word where the two are alike.
const std::string kBoneChannels = " translate scale visible=visibility";
const std::string kFieldChannels = " magnitude attenuation max_distance=maxDistance" + kBoneChannels;
const std::string kLambertChannels =
    " diffuse=color transparency ambient=ambientColor emission=incandescence";
const std::string kSpecularChannels = " specular=specularColor" + kLambertChannels;
const std::string kLightChannels = " intensity colour=color shadow_colour=shadowColor";
const std::string kShadowChannels = " depth_map_bias=dmapBias" + kLightChannels;

const struct KeyedKind {
    XFn::Type type;
    std::string channels;
    std::string hostName = "keyed";
} kKeyedKinds[] = {
    {XFn::kBone, kBoneChannels},
    {XFn::kJoint, kBoneChannels},
    {XFn::kTexPlacement3D, kBoneChannels},
    {XFn::kEmitter,
     "direction rate max_distance=maxDistance min_distance=minDistance particle_colour=particleColor" +
         kBoneChannels},
    {XFn::kAir, "speed spread direction" + kFieldChannels},
    {XFn::kDrag, "direction" + kFieldChannels},
    {XFn::kGravity, "direction" + kFieldChannels},
    {XFn::kUniform, "direction" + kFieldChannels},
    {XFn::kNewton, "min_distance=minDistance" + kFieldChannels},
    {XFn::kRadial, "radial_type=radialType" + kFieldChannels},
    {XFn::kTurbulence, "frequency phase" + kFieldChannels},
    {XFn::kVolumeAxis, "directional_speed=directionalSpeed direction" + kFieldChannels},
    {XFn::kVortex, "axis" + kFieldChannels},
    {XFn::kAimConstraint, "offset" + kBoneChannels},
    {XFn::kOrientConstraint, "offset" + kBoneChannels},
    {XFn::kPointConstraint, "offset" + kBoneChannels},
    {XFn::kScaleConstraint, "offset" + kBoneChannels},
    {XFn::kParentConstraint, kBoneChannels},

    {XFn::kLambert, kLambertChannels},
    {XFn::kPhong, "shininess=cosinePower" + kSpecularChannels},
    {XFn::kBlinn, "eccentricity specular_roll_off=specularRollOff" + kSpecularChannels},
    {XFn::kPhongE, "roughness highlight_size=highlightSize" + kSpecularChannels},
    {XFn::kAnisotropic,
     "tangentu=tangentUCamera tangentv=tangentVCamera correlation_x=spreadX correlation_y=spreadY roughness "
     "rotate_angle=angle refractive_index=fresnelRefractiveIndex" +
         kSpecularChannels},
    {XFn::kBumpMap, "bump_depth=bumpDepth"},
    {XFn::kTexPlacement2D,
     "translate_frame_u=translateFrameU translate_frame_v=translateFrameV rotate_frame=rotateFrame "
     "repeat_u=repeatU repeat_v=repeatV offset_u=offsetU offset_v=offsetV rotate_uv=rotateUV noise_u=noiseU "
     "noise_v=noiseV"},

    {XFn::kAmbientLight, "ambient_shade=ambientShade shadow_radius=shadowRadius" + kLightChannels},
    {XFn::kAreaLight, kShadowChannels},
    {XFn::kPointLight, kShadowChannels},
    {XFn::kDirectionalLight, "shadow_angle=lightAngle" + kShadowChannels},
    {XFn::kSpotLight,
     "cone_angle=coneAngle penumbra_angle=penumbraAngle drop_off=dropoff left_barn_door_angle=leftBarnDoor "
     "right_barn_door_angle=rightBarnDoor top_barn_door_angle=topBarnDoor "
     "bottom_barn_door_angle=bottomBarnDoor" +
         kShadowChannels},
    {XFn::kVolumeLight, "arc cone_end_radius=coneEndRadius" + kShadowChannels},
    {XFn::kCamera, "near=nearClipPlane far=farClipPlane"},
    {XFn::kVolumeSphere, "radius"},
    {XFn::kVolumeBox, "x_size=sizeX y_size=sizeY z_size=sizeZ"},
    {XFn::kVolumeCone, "angle=coneAngle cap=coneCap"},

    {XFn::kBlendShape, "envelope_weight=envelope"},
    {XFn::kFFD, "envelope_weight=envelope", "ffd1"},
};

void PrintTo(const KeyedKind& kind, std::ostream* out) { *out << "node type " << kind.type; }

class ImportKeyedChannels : public ImportTest, public testing::WithParamInterface<KeyedKind> {
protected:
    /// With whatever else its builder needs.
    XBase& MakeKeyedNode(XFn::Type type) {
        XBase& node = *model.CreateNode(type);
        model.SetNodeName(&node, "keyed");
        if (auto* shape = NodeCast<XShape>(&node)) model.CreateInstance(&MakeBone("place"), shape);
        if (auto* constraint = NodeCast<XConstraint>(&node)) {
            constraint->SetConstrained(&MakeBone("follower"));
            constraint->SetTargets({&MakeBone("leader")});
        }
        if (auto* bump = NodeCast<XBumpMap>(&node)) Make<XLambert>("skin").SetBumpMap(bump);
        if (auto* deformer = NodeCast<XDeformer>(&node)) Deform(MakeSquare("body"), *deformer);
        if (auto* ffd = NodeCast<XFFD>(&node)) MakeLattice("cage", *ffd);
        return node;
    }

    /// Samples the property from 0 to values that nothing else has, and notes the plugs that should get them.
    void Animate(XTakeNode& node, const std::string& property, const std::string& attribute) {
        XTakeAttribute& animated = node.AddAttribute(property);
        ASSERT_NE(animated.GetPropertyId(), 0u) << property;
        const std::uint32_t count = FloatsPerValue(animated.GetValueKind());
        XFloatArray samples(2 * count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const float value = property == "visible" ? 1 : 0.01f * static_cast<float>(expected.size() + 1);
            samples[count + i] = value;
            if (i < 3) expected.push_back({attribute, count > 1 ? static_cast<int>(i) : -1, value});
        }
        animated.SetElementsPerSample(count);
        animated.AddSampledStream().SetSamples(std::move(samples));
    }

    struct KeyedValue {
        std::string attribute;
        int child;
        float value;
    };
    std::vector<KeyedValue> expected;
};

TEST_P(ImportKeyedChannels, ArriveOnTheirAttributes) {
    XTakeNode& node = *MakeTake(0, 1).AddAnimatedNode(&MakeKeyedNode(GetParam().type));
    std::istringstream channels(GetParam().channels);
    for (std::string word; channels >> word;)
        Animate(node, word.substr(0, word.find('=')), word.substr(word.find('=') + 1));

    Mel("currentUnit -l meter");  // so that a value left unconverted shows
    ASSERT_TRUE(ImportModel());
    EXPECT_THAT(Complaints(), testing::IsEmpty());

    Mel("currentTime 1");
    for (const auto& [attribute, child, value] : expected) {
        const std::string name = GetParam().hostName + '.' + attribute;
        const MPlug plug = child < 0              ? GetPlug(name)
                           : attribute == "phase" ? GetPlug(name + "XYZ"[child])
                                                  : GetPlug(name).child(child);
        EXPECT_NEAR(plug.asDouble(), value, 1e-6) << name << ' ' << child;
    }
    EXPECT_EQ(MelStrings("ls -type animCurve").size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(OfEachKind, ImportKeyedChannels, testing::ValuesIn(kKeyedKinds),
                         [](const auto& row) { return "Type" + std::to_string(row.param.type); });

using ImportKeyedUnits = ImportTest;

// setKeyframe takes UI units: the file's radians of an angle arrive as degrees, a plain number as it stands.
TEST_F(ImportKeyedUnits, AnAngleIsKeyedInDegreesAndALightAngleAsItsNumber) {
    XBone& rig = MakeBone("rig");
    XAnimationTake& take = MakeTake(0, 1);
    const auto sample = [&](XBase& light, const char* property, float last) {
        XTakeAttribute& animated = take.AddAnimatedNode(&light)->AddAttribute(property);
        XFloatArray samples(2);
        samples[1] = last;
        animated.SetElementsPerSample(1);
        animated.AddSampledStream().SetSamples(std::move(samples));
    };
    sample(MakeShape<XDirectionalLight>("sun", rig), "shadow_angle", 12);
    sample(MakeShape<XSpotLight>("spot", rig), "cone_angle", 0.5f);
    ASSERT_TRUE(ImportModel());

    Mel("currentTime 1");
    EXPECT_NEAR(MelFloat("getAttr sun.lightAngle"), 12, 1e-5);
    EXPECT_NEAR(MelFloat("getAttr spot.coneAngle"), 28.64789, 1e-4);  // 0.5 * 180 / pi
}

}  // namespace
}  // namespace YRT::Importer
