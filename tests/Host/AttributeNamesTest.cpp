#include "Support/HostTest.h"

namespace {

using AttributeNames = HostTest;

/// The kinds whose attributes have a default; an angle's is in degrees and a time's in frames.
bool HasDefault(const std::string& kind) {
    for (const char* numeric :
         {"bool", "short", "long", "enum", "float", "double", "doubleAngle", "doubleLinear", "time"}) {
        if (kind == numeric) return true;
    }
    return false;
}

// As Maya's saved scenes name and index them, and as its node reference gives their kinds and defaults.
TEST_F(AttributeNames, AreMayasInLongAndShortFormAndArraysWhereMayasAre) {
    const struct {
        const char *type, *name, *brief;
        bool multi = false;
        const char* kind = nullptr;  // as addAttr names it
        double initial = 0;
    } cases[] = {
        {"pointEmitter", "sweptGeometry", "swge"},
        {"geoConnector", "sweptGeometry", "swg"},
        {"envSphere", "image", "so"},
        {"wrap", "dropoff", "dr", true, "double", 4},
        {"wrap", "smoothness", "smt", true, "double", 0},
        {"wrap", "inflType", "it", true, "short", 2},
        {"wrap", "nurbsSamples", "ns", true, "short", 10},
        {"wrap", "weightThreshold", "wt", false, "double", 0},
        {"wrap", "maxDistance", "md", false, "doubleLinear", 0},
        {"wrap", "driverPoints", "dp", true, "typed"},
        {"wrap", "geomMatrix", "gm", false, "matrix"},
        {"jiggle", "enable", "ebl", false, "enum", 2},
        {"jiggle", "ignoreTransform", "it", false, "bool", 0},
        {"jiggle", "currentTime", "cti", false, "time", 0},
        {"jiggle", "diskCache", "dc", false, "message"},
        {"jiggle", "forceAlongNormal", "fan", false, "double", 1},
        {"jiggle", "forceOnTangent", "fot", false, "double", 1},
        {"jiggle", "motionMultiplier", "mm", false, "double", 1},
        {"jiggle", "stiffness", "sf", false, "double", 0.5},
        {"jiggle", "damping", "dp", false, "double", 0.5},
        {"jiggle", "jiggleWeight", "jw", false, "double", 1},
        {"jiggle", "directionBias", "bias", false, "double", 0},
        {"jiggle", "envelope", "en", false, "float", 1},
        {"nonLinear", "deformerData", "dd", false, "typed"},
        {"deformBend", "curvature", "cur", false, "doubleAngle", 0},
        {"deformBend", "lowBound", "lb", false, "double", -1},
        {"deformBend", "highBound", "hb", false, "double", 1},
        {"deformTwist", "startAngle", "sa", false, "doubleAngle", 0},
        {"deformTwist", "endAngle", "ea", false, "doubleAngle", 0},
        {"deformSquash", "startSmoothness", "ss", false, "double", 0},
        {"deformSquash", "endSmoothness", "es", false, "double", 0},
        {"deformSquash", "maxExpandPos", "mp", false, "double", 0.5},
        {"deformSquash", "expand", "exp", false, "double", 1},
        {"deformSquash", "factor", "fac", false, "double", 0},
        {"deformFlare", "startFlareX", "sfx", false, "double", 1},
        {"deformFlare", "startFlareZ", "sfz", false, "double", 1},
        {"deformFlare", "endFlareX", "efx", false, "double", 1},
        {"deformFlare", "endFlareZ", "efz", false, "double", 1},
        {"deformFlare", "curve", "crv", false, "double", 0},
        {"deformSine", "wavelength", "wav", false, "double", 2},
        {"deformSine", "amplitude", "amp", false, "double", 0},
        {"deformSine", "dropoff", "dr", false, "double", 0},
        {"deformSine", "offset", "off", false, "double", 0},
        {"deformWave", "maxRadius", "mxr", false, "double", 1},
        {"deformWave", "minRadius", "mnr", false, "double", 0},
        {"deformWave", "wavelength", "wav", false, "double", 1},
        {"deformWave", "amplitude", "amp", false, "double", 0},
        {"deformWave", "dropoff", "dr", false, "double", 0},
        {"deformWave", "dropoffPosition", "dp", false, "double", 0},
        {"deformWave", "offset", "off", false, "double", 0},
        {"sculpt", "mode", "mo", false, "enum", 2},
        {"sculpt", "insideMode", "im", false, "enum", 1},
        {"sculpt", "maximumDisplacement", "md", false, "doubleLinear", 1},
        {"sculpt", "dropoffType", "dt", false, "enum", 1},
        {"sculpt", "dropoffDistance", "dd", false, "doubleLinear", 1},
        {"sculpt", "startPosition", "sp", false, "compound"},
        {"sculpt", "startPosX", "spx", false, "doubleLinear", 0},
        {"sculpt", "sculptObjectGeometry", "sg", false, "typed"},
        {"skinCluster", "lockWeights", "lw", true},
        {"skinCluster", "influenceColor", "ifcl", true},
        {"skinCluster", "bindPose", "bp", false, "message"},
        {"skinCluster", "normalizeWeights", "nw", false, "enum", 1},
        {"skinCluster", "weightList", "wl", true, "compound"},
        {"skinCluster", "weights", "w", true, "double", 0},
        {"skinCluster", "matrix", "ma", true, "matrix"},
        {"dagPose", "members", "m", true},
        {"dagPose", "parents", "p", true},
        {"dagPose", "worldMatrix", "wm", true},
        {"dagPose", "xformMatrix", "xm", true},
        {"dagPose", "global", "g", true},
        {"aimConstraint", "constraintTranslate", "ct"},
        {"aimConstraint", "aimVectorX", "ax", false, "double", 1},
        {"aimConstraint", "upVectorY", "uy", false, "double", 1},
        {"aimConstraint", "offsetX", "ox", false, "doubleAngle", 0},
        {"aimConstraint", "target", "tg", true, "compound"},
        {"aimConstraint", "targetWeight", "tw", false, "double", 1},
        {"aimConstraint", "targetParentMatrix", "tpm", false, "matrix"},
        {"aimConstraint", "constraintParentInverseMatrix", "cpim", false, "matrix"},
        {"pointConstraint", "offsetX", "ox", false, "doubleLinear", 0},
        {"orientConstraint", "offsetX", "ox", false, "doubleAngle", 0},
        {"scaleConstraint", "offsetX", "ox", false, "double", 1},
        {"normalConstraint", "targetGeometry", "tgm", false, "typed"},
        {"poleVectorConstraint", "pivotSpace", "ps", false, "matrix"},
        {"poleVectorConstraint", "offsetX", "ox", false, "doubleLinear", 0},
        {"pointConstraint", "constraintRotatePivot", "crp"},
        {"parentConstraint", "constraintRotateTranslate", "crt"},
        {"orientConstraint", "constraintRotateOrder", "cro"},
        {"orientConstraint", "constraintJointOrient", "cjo"},
        {"joint", "objectColorRGB", "obcc"},
        {"renderBox", "size", "siz"},
        {"renderBox", "sizeX", "szx"},
        {"transform", "geometry", "g"},
        {"transform", "drawOverride", "do"},
        {"transform", "instObjGroups", "iog", true},
        {"transform", "worldMatrix", "wm", true},
        {"transform", "translateX", "tx", false, "doubleLinear", 0},
        {"transform", "rotateX", "rx", false, "doubleAngle", 0},
        {"transform", "scaleX", "sx", false, "double", 1},
        {"transform", "shearXY", "shxy", false, "double", 0},
        {"transform", "rotateAxisX", "rax", false, "doubleAngle", 0},
        {"transform", "rotatePivotX", "rpx", false, "doubleLinear", 0},
        {"transform", "visibility", "v", false, "bool", 1},
        {"transform", "inheritsTransform", "it", false, "bool", 1},
        {"transform", "rotateOrder", "ro", false, "enum", 0},
        {"joint", "jointOrient", "jo"},
        {"joint", "jointOrientX", "jox", false, "doubleAngle", 0},
        {"joint", "preferredAngleX", "pax", false, "doubleAngle", 0},
        {"joint", "segmentScaleCompensate", "ssc", false, "bool", 1},
        {"joint", "inverseScale", "is", false, "double3"},
        {"joint", "bindPose", "bps", false, "matrix"},
        {"joint", "minRotLimit", "mnrl"},
        {"joint", "maxRotLimit", "mxrl"},
        {"joint", "minRotXLimitEnable", "mrxe", false, "bool", 0},
        {"joint", "maxRotZLimitEnable", "xrze"},
        {"joint", "minScaleLimit", "mnsl"},
        {"ikHandle", "startJoint", "hsj", false, "message"},
        {"ikHandle", "endEffector", "hee", false, "message"},
        {"ikHandle", "ikSolver", "hsv", false, "message"},
        {"ikHandle", "poleVector", "pv", false, "double3"},
        {"ikHandle", "poleVectorX", "pvx", false, "double", 0},
        {"ikHandle", "poleVectorZ", "pvz", false, "double", 1},
        {"ikHandle", "twist", "twi", false, "doubleAngle", 0},
        {"ikHandle", "priority", "pri", false, "long", 1},
        {"ikHandle", "weight", "hw", false, "double", 1},
        {"ikHandle", "poWeight", "pow", false, "double", 1},
        {"ikHandle", "stickiness", "sti", false, "enum", 0},
        {"ikEffector", "handlePath", "hp", true, "message"},
        {"ikEffector", "translateX", "tx", false, "doubleLinear", 0},
        {"ikRPsolver", "maxIterations", "mxi", false, "long", 2147483647},
        {"ikSCsolver", "tolerance", "tol", false, "double", 1e-5},
        {"ikSplineSolver", "maxIterations", "mxi", false, "long", 2147483647},
        {"camera", "cameraAperture", "cap"},
        {"camera", "orthographic", "o"},
        {"locator", "worldPosition", "wp", true},
        // Fields, emitters and particles.
        {"airField", "direction", "d", false, "double3"},
        {"airField", "directionX", "dx", false, "double", 0},
        {"airField", "directionY", "dy", false, "double", 0},
        {"airField", "directionZ", "dz", false, "double", 0},
        {"airField", "inheritRotation", "ir", false, "bool", 0},
        {"airField", "componentOnly", "co", false, "bool", 0},
        {"airField", "enableSpread", "es", false, "bool", 0},
        {"airField", "magnitude", "mag", false, "double", 1},
        {"airField", "attenuation", "att", false, "double", 0},
        {"airField", "applyPerVertex", "apv", false, "bool", 0},
        {"airField", "volumeShape", "vol", false, "enum", 0},
        {"airField", "volumeSweep", "vsw", false, "doubleAngle", 360},
        {"gravityField", "directionX", "dx", false, "double", 0},
        {"gravityField", "directionY", "dy", false, "double", 0},
        {"gravityField", "directionZ", "dz", false, "double", 0},
        {"uniformField", "directionX", "dx", false, "double", 0},
        {"uniformField", "directionY", "dy", false, "double", 0},
        {"uniformField", "directionZ", "dz", false, "double", 0},
        {"volumeAxisField", "invertAttenuation", "ia", false, "bool", 0},
        {"volumeAxisField", "awayFromCenter", "afc", false, "double", 1},
        {"volumeAxisField", "awayFromAxis", "afa", false, "double", 1},
        {"volumeAxisField", "alongAxis", "alx", false, "double", 0},
        {"volumeAxisField", "aroundAxis", "arx", false, "double", 0},
        {"volumeAxisField", "directionalSpeed", "drs", false, "double", 0},
        {"volumeAxisField", "directionX", "dx", false, "double", 1},
        {"volumeAxisField", "directionY", "dy", false, "double", 0},
        {"volumeAxisField", "turbulence", "trb", false, "double", 0},
        {"volumeAxisField", "turbulenceSpeed", "trs", false, "double", 0.2},
        {"pointEmitter", "emitterType", "emt", false, "enum", 1},
        {"pointEmitter", "rate", "rat", false, "double", 100},
        {"pointEmitter", "maxDistance", "max", false, "doubleLinear", 0},
        {"pointEmitter", "minDistance", "min", false, "doubleLinear", 0},
        {"pointEmitter", "currentTime", "ct", false, "time", 0},
        {"particle", "currentTime", "cti", false, "time", 0},
        {"vortexField", "axisY", "axy", false, "double", 0},
        // Lights.
        {"pointLight", "color", "cl", false, "float3"},
        {"pointLight", "colorR", "cr", false, "float", 1},
        {"pointLight", "intensity", "in", false, "float", 1},
        {"pointLight", "shadowColor", "sc", false, "float3"},
        {"pointLight", "shadColorR", "scr", false, "float", 0},
        {"pointLight", "lightData", "ltd"},
        {"pointLight", "lightAmbient", "la"},
        {"pointLight", "lightDiffuse", "ldf"},
        {"pointLight", "lightSpecular", "ls"},
        {"pointLight", "decayRate", "de", false, "enum", 0},
        {"pointLight", "emitDiffuse", "edi", false, "bool", 1},
        {"pointLight", "emitSpecular", "esp", false, "bool", 1},
        {"pointLight", "lightRadius", "lr", false, "float", 0},
        {"pointLight", "dmapFilterSize", "fs", false, "short", 1},
        {"pointLight", "dmapResolution", "dr", false, "short", 512},
        {"ambientLight", "ambientShade", "as", false, "float", 0.45},
        {"ambientLight", "shadowRadius", "sr", false, "float", 0},
        {"ambientLight", "castSoftShadows", "cw", false, "bool", 0},
        {"pointLight", "castSoftShadows", "cw", false, "bool", 0},
        {"pointLight", "useDepthMapShadows", "dms", false, "bool", 0},
        {"pointLight", "dmapBias", "db", false, "float", 0.001},
        {"directionalLight", "lightAngle", "lang", false, "float", 0},
        {"spotLight", "coneAngle", "ca", false, "doubleAngle", 40},
        {"spotLight", "penumbraAngle", "pa", false, "doubleAngle", 0},
        {"spotLight", "dropoff", "dro", false, "double", 0},
        {"spotLight", "barnDoors", "bd", false, "bool", 0},
        {"spotLight", "leftBarnDoor", "lbd", false, "doubleAngle", 20},
        {"spotLight", "bottomBarnDoor", "bbd", false, "doubleAngle", 20},
        {"spotLight", "useDecayRegions", "udr", false, "bool", 0},
        {"spotLight", "startDistance1", "sd1", false, "doubleLinear", 1},
        {"spotLight", "endDistance1", "ed1", false, "doubleLinear", 2},
        {"spotLight", "startDistance2", "sd2", false, "doubleLinear", 3},
        {"spotLight", "endDistance2", "ed2", false, "doubleLinear", 6},
        {"spotLight", "startDistance3", "sd3", false, "doubleLinear", 8},
        {"spotLight", "endDistance3", "ed3", false, "doubleLinear", 10},
        {"volumeLight", "arc", "ac", false, "float", 360},
        {"volumeLight", "coneEndRadius", "cer", false, "float", 0},
        {"volumeLight", "emitAmbient", "ema", false, "bool", 0},
        // Cameras, placements, shading and textures.
        {"camera", "horizontalFilmAperture", "hfa", false, "double", 1.41732},
        {"camera", "verticalFilmAperture", "vfa", false, "double", 0.94488},
        {"camera", "focalLength", "fl", false, "double", 35},
        {"camera", "nearClipPlane", "ncp", false, "doubleLinear", 0.1},
        {"camera", "renderable", "rnd", false, "bool", 1},
        {"place2dTexture", "translateFrame", "tf", false, "float2"},
        {"place2dTexture", "translateFrameU", "tfu", false, "float", 0},
        {"place2dTexture", "rotateFrame", "rf", false, "doubleAngle", 0},
        {"place2dTexture", "mirrorU", "mu", false, "bool", 0},
        {"place2dTexture", "stagger", "s", false, "bool", 0},
        {"place2dTexture", "wrapV", "wv", false, "bool", 1},
        {"place2dTexture", "repeatUV", "re", false, "float2"},
        {"place2dTexture", "repeatU", "reu", false, "float", 1},
        {"place2dTexture", "repeatV", "rev", false, "float", 1},
        {"place2dTexture", "offsetV", "ofv", false, "float", 0},
        {"place2dTexture", "noiseU", "nu", false, "float", 0},
        {"file", "rotateFrame", "rf", false, "doubleAngle", 0},
        {"file", "fileTextureName", "ftn", false, "typed"},
        {"file", "filterType", "ft"},
        {"file", "filterWidth", "fw", false, "float", 0.707},
        {"file", "preFilter", "pf", false, "bool", 0},
        {"file", "preFilterRadius", "pfr", false, "float", 2},
        {"blinn", "eccentricity", "ec", false, "float", 0.3},
        {"blinn", "specularRollOff", "sro", false, "float", 0.7},
        {"anisotropic", "spreadX", "sprx", false, "float", 13},
        {"anisotropic", "anisotropicReflectivity", "arfl", false, "bool", 1},
        {"anisotropic", "tangentUCamera", "utan", false, "float3"},
        {"anisotropic", "tangentUCameraX", "utnx", false, "float", 1},
        {"layeredTexture", "inputs", "cs", true, "compound"},
        {"layeredTexture", "color", "c", false, "float3"},
        {"layeredTexture", "colorR", "cr", false, "float", 0},
        {"bump2d", "bumpValue", "bv", false, "float", 0},
        {"bump2d", "bumpDepth", "bd", false, "float", 1},
        {"mesh", "inMesh", "i"},
        {"mesh", "outMesh", "o"},
        {"mesh", "worldMesh", "w", true},
        {"mesh", "pnts", "pt", true},
        {"mesh", "tweakLocation", "twl"},
        {"mesh", "objectGroups", "og", true},
        {"nurbsCurve", "create", "cr"},
        {"nurbsCurve", "local", "l"},
        {"nurbsCurve", "worldSpace", "ws", true},
        {"nurbsCurve", "controlPoints", "cp", true},
        {"lattice", "latticeOutput", "lo"},
        {"lattice", "sDivisions", "sd"},
        {"lattice", "controlPoints", "cp", true},
        {"lattice", "zValue", "zv"},
        {"ffd", "deformedLatticeMatrix", "dlm"},
        {"ffd", "deformedLatticePoints", "dlp"},
        {"ffd", "baseLatticeMatrix", "blm"},
        {"blendShape", "weight", "w", true, "float", 0},
        {"blendShape", "envelope", "en", false, "float", 1},
        {"blendShape", "inputTarget", "it", true},
        {"blendShape", "inputTargetGroup", "itg", true},
        {"blendShape", "inputTargetItem", "iti", true},
        {"blendShape", "inputGeomTarget", "igt"},
        {"cluster", "matrix", "ma", false, "matrix"},
        {"cluster", "clusterXforms", "x"},
        {"cluster", "weightList", "wl", true},
        {"cluster", "weights", "w", true},
        {"wire", "baseWire", "bw", true},
        {"wire", "deformedWire", "dw", true},
        {"wire", "dropoffDistance", "dds", true, "doubleLinear", 1},
        {"wire", "scale", "sc", true, "double", 1},
        {"wire", "rotation", "ro", false, "double", 1},
        {"wire", "localInfluence", "li", false, "double", 0},
        {"wire", "crossingEffect", "ce", false, "float", 0},
        {"tweak", "vlist", "vl", true},
        {"tweak", "vertex", "vt", true},
        {"tweak", "plist", "pl", true},
        {"tweak", "controlPoints", "cp", true},
        {"shadingEngine", "surfaceShader", "ss"},
        {"shadingEngine", "volumeShader", "vs"},
        {"shadingEngine", "dagSetMembers", "dsm", true},
        {"objectSet", "annotation", "an"},
        {"lambert", "color", "c"},
        {"lambert", "normalCamera", "n"},
        {"blinn", "incandescence", "ic"},
        {"bump2d", "outNormal", "o"},
        {"layeredShader", "inputs", "cs", true},
        {"layeredShader", "glowColor", "g"},
        {"rampShader", "color", "clr", true},
        {"rampShader", "color_Position", "clrp"},
        {"rampShader", "color_Color", "clrc"},
        {"rampShader", "color_Interp", "clri"},
        {"rampShader", "transparency", "it", true},
        {"rampShader", "transparency_Position", "itp"},
        {"rampShader", "incandescence", "ic", true},
        {"rampShader", "incandescence_Color", "icc"},
        {"rampShader", "environment", "env", true},
        {"rampShader", "specularRollOff", "sro", true},
        {"place2dTexture", "rotateUV", "r", false, "doubleAngle", 0},
        {"file", "rotateUV", "ro"},
        {"uvChooser", "uvSets", "uvs", true},
        {"uvChooser", "outUv", "ouv"},
        {"mesh", "uvSetName", "uvsn"},
        {"polyCube", "width", "w"},
        {"animCurveTL", "preInfinity", "pre", false, "enum", 0},
        {"animCurveTL", "postInfinity", "pst", false, "enum", 0},
        {"animCurveTA", "output", "o", false, "doubleAngle", 0},
        {"animCurveTL", "input", "i", false, "time", 0},
        {"time", "outTime", "o", false, "time", 0},
    };
    for (const auto& [type, name, brief, multi, kind, initial] : cases) {
        const std::string node = MelString(std::string("createNode ") + type);
        const std::string plug = node + '.' + name;
        EXPECT_EQ(MelString("addAttr -q -sn " + plug), brief) << plug;
        EXPECT_EQ(MelInt("addAttr -q -m " + plug), multi) << plug;
        if (!kind) continue;
        EXPECT_EQ(MelString("addAttr -q -at " + plug), kind) << plug;
        if (HasDefault(kind)) {
            EXPECT_NEAR(MelFloat("addAttr -q -dv " + plug), initial, 1e-9) << plug;
        }
    }
}

// A new field points nowhere until it is told to: the field commands set their own directions.
TEST_F(AttributeNames, FieldsStartWithMayasValues) {
    const struct {
        const char *type, *attribute;
        std::vector<double> values;
    } cases[] = {
        {"airField", "direction", {0, 0, 0}},     {"airField", "ir", {0}},
        {"gravityField", "direction", {0, 0, 0}}, {"uniformField", "direction", {0, 0, 0}},
        {"vortexField", "axis", {0, 0, 0}},       {"volumeAxisField", "direction", {1, 0, 0}},
        {"dragField", "direction", {0, 0, 0}},
    };
    for (const auto& [type, attribute, values] : cases) {
        const std::string plug = MelString(std::string("createNode ") + type) + '.' + attribute;
        EXPECT_THAT(MelFloats("getAttr " + plug), FloatsNear(values)) << plug;
    }
}

// A plug-in that finds one of these has found something that Maya does not give it. The air and volume axis
// fields' are the flags of their commands.
TEST_F(AttributeNames, AreMissingWhereMayasNodesLackThem) {
    const struct {
        const char *type, *name;
    } cases[] = {
        {"transform", "jointOrient"},      {"transform", "inverseScale"}, {"transform", "bindPose"},
        {"lambert", "reflectedColor"},     {"lambert", "specularColor"},  {"ambientLight", "emitDiffuse"},
        {"joint", "lockInfluenceWeights"}, {"ikEffector", "poleVector"},  {"airField", "iro"},
        {"volumeAxisField", "afx"},
    };
    for (const auto& [type, name] : cases) {
        const std::string plug = MelString(std::string("createNode ") + type) + '.' + name;
        EXPECT_EQ(MelInt("objExists \"" + plug + '"'), 0) << plug;
    }
}

// Scenes that Maya saves give every joint these, and a transform the 45 degrees of the node's defaults.
TEST_F(AttributeNames, JointsTurnAWholeWayRoundBeforeTheirRotateLimits) {
    Mel("select -cl; joint -n hip; createNode joint -n knee; createNode transform -n box");
    const struct {
        const char* plug;
        std::vector<double> degrees;
    } cases[] = {
        {"hip.mnrl", {-360, -360, -360}}, {"hip.mxrl", {360, 360, 360}}, {"knee.mnrl", {-360, -360, -360}},
        {"box.mnrl", {-45, -45, -45}},    {"box.mxrl", {45, 45, 45}},
    };
    for (const auto& [plug, degrees] : cases)
        EXPECT_THAT(MelFloats(std::string("getAttr ") + plug), FloatsNear(degrees)) << plug;
    EXPECT_NEAR(MelFloat("addAttr -q -dv hip.minRotXLimit"), -45, 1e-9);
}

}  // namespace
