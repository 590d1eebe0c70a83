// Textures, their placements and the bump. Nothing is rendered, so their outputs stay zero.

#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

AttributeRow Unrendered(AttributeRow output) {
    return std::move(output).Output([](const Plug&, double) { return Value(); });
}

/// Two floats: the stems "repeat" and "re" give "repeatU", "reu" and "repeatV", "rev".
AttributeRow UvPair(Name name, Name brief, Name stem, Name briefStem, double initial = 0) {
    return Compound(
        name, brief,
        {Float(stem + "U", briefStem + "u", initial), Float(stem + "V", briefStem + "v", initial)});
}

/// What the renderer tells a 2D texture, or its placement, about the point being shaded.
std::vector<AttributeRow> SampleInputs() {
    return {Compound("uvCoord", "uv", {Float("uCoord", "u"), Float("vCoord", "v")}),
            Compound("uvFilterSize", "fs", {Float("uvFilterSizeX", "fsx"), Float("uvFilterSizeY", "fsy")})};
}

/// What a placement hands on to a file texture. The two differ in one short name.
std::vector<AttributeRow> PlacementValues(Name rotationBrief, std::initializer_list<AttributeRow> further) {
    std::vector<AttributeRow> rows{UvPair("vertexUvOne", "vt1", "vertexUvOne", "t1"),
                                   UvPair("vertexUvTwo", "vt2", "vertexUvTwo", "t2"),
                                   UvPair("vertexUvThree", "vt3", "vertexUvThree", "t3"),
                                   Xyz(Kind::kFloat, "vertexCameraOne", "vc1"),
                                   UvPair("coverage", "c", "coverage", "c", 1).Keyable(),
                                   UvPair("translateFrame", "tf", "translateFrame", "tf").Keyable(),
                                   Angle("rotateFrame", "rf").Keyable(),
                                   Bool("mirrorU", "mu").Keyable(),
                                   Bool("mirrorV", "mv").Keyable(),
                                   Bool("stagger", "s").Keyable(),
                                   Bool("wrapU", "wu", true).Keyable(),
                                   Bool("wrapV", "wv", true).Keyable(),
                                   UvPair("repeatUV", "re", "repeat", "re", 1).Keyable(),
                                   UvPair("offset", "of", "offset", "of").Keyable(),
                                   Angle("rotateUV", rotationBrief).Keyable(),
                                   UvPair("noiseUV", "n", "noise", "n").Keyable()};
    rows.insert(rows.end(), further);
    return rows;
}

AttributeRow TextureInput(Name name, Name brief, double grey = 0) {
    return Color(name, brief, {grey, grey, grey}).Keyable();
}

constexpr int kQuadraticFilter = 3;
constexpr int kBlendOver = 1;

const NodeTypes kTextureTypes{
    {.name = "texture",
     .abstract = true,
     .attributes = {Unrendered(Color("outColor", "oc")), Unrendered(Float("outAlpha", "oa"))}},

    {.name = "texture2d",
     .base = "texture",
     .fn = MFn::kTexture2d,
     .abstract = true,
     .attributes = SampleInputs()},
    {.name = "file",
     .base = "texture2d",
     .fn = MFn::kFileTexture,
     .attributes = PlacementValues(
         "ro", {String("fileTextureName", "ftn"), Bool("disableFileLoad", "dfl"),
                Bool("useFrameExtension", "ufe"), Int("frameExtension", "fe", 1).Keyable(),
                Int("frameOffset", "io").Keyable(), Bool("useHardwareTextureCycling", "uhc"),
                Int("startCycleExtension", "sce", 1), Int("endCycleExtension", "ece", 1),
                Int("byCycleIncrement", "bci", 1), Enum("filterType", "ft", kQuadraticFilter),
                Float("filterWidth", "fw", 0.707), Bool("preFilter", "pf"),
                Float("preFilterRadius", "pfr", 2), Unrendered(Color("outTransparency", "ot"))})},
    {.name = "checker",
     .base = "texture2d",
     .fn = MFn::kChecker,
     .attributes = {TextureInput("color1", "c1", 1), TextureInput("color2", "c2")}},
    {.name = "layeredTexture",
     .base = "texture",
     .fn = MFn::kLayeredTexture,
     .attributes = {Compound("inputs", "cs",
                             {TextureInput("color", "c"), Float("alpha", "a", 1),
                              Enum("blendMode", "bm", kBlendOver), Bool("isVisible", "iv", true)})
                        .Array()}},

    {.name = "textureEnv",
     .base = "texture",
     .fn = MFn::kTextureEnv,
     .abstract = true,
     .attributes = {Matrix("placementMatrix", "pm"), Xyz(Kind::kFloat, "normalCamera", "n", {0, 0, 1})}},
    {.name = "envCube",
     .base = "textureEnv",
     .fn = MFn::kEnvCube,
     .attributes = {TextureInput("left", "le"), TextureInput("right", "ri"), TextureInput("top", "to"),
                    TextureInput("bottom", "bo"), TextureInput("front", "fr"), TextureInput("back", "ba")}},
    {.name = "envSphere",
     .base = "textureEnv",
     .fn = MFn::kEnvSphere,
     .attributes = {TextureInput("image", "so")}},

    {.name = "bump2d",
     .fn = MFn::kBump,
     .attributes = {Float("bumpValue", "bv").Keyable(), Float("bumpDepth", "bd", 1).Keyable(),
                    Xyz(Kind::kFloat, "normalCamera", "n", {0, 0, 1}),
                    Unrendered(Xyz(Kind::kFloat, "outNormal", "o"))}},

    {.name = "sampledUtility", .abstract = true, .attributes = SampleInputs()},
    {.name = "place2dTexture",
     .base = "sampledUtility",
     .fn = MFn::kPlace2dTexture,
     .attributes = PlacementValues("r", {Unrendered(UvPair("outUV", "o", "out", "o")),
                                         Unrendered(Compound("outUvFilterSize", "ofs",
                                                             {Float("outUvFilterSizeX", "ofsx"),
                                                              Float("outUvFilterSizeY", "ofsy")}))})},
    {.name = "place3dTexture", .base = "transform", .fn = MFn::kPlace3dTexture},
};

}  // namespace
}  // namespace host
