#include "Support/HostTest.h"

namespace {

using AttributeNames = HostTest;

// As Maya's saved scenes name and index them.
TEST_F(AttributeNames, AreMayasInLongAndShortFormAndArraysWhereMayasAre) {
    const struct {
        const char *type, *name, *brief;
        bool multi = false;
    } cases[] = {
        {"pointEmitter", "sweptGeometry", "swge"},
        {"geoConnector", "sweptGeometry", "swg"},
        {"envSphere", "image", "so"},
        {"wrap", "dropoff", "dr", true},
        {"wrap", "smoothness", "smt", true},
        {"wrap", "inflType", "it", true},
        {"wrap", "nurbsSamples", "ns", true},
        {"wrap", "weightThreshold", "wt"},
        {"wrap", "maxDistance", "md"},
        {"skinCluster", "lockWeights", "lw", true},
        {"skinCluster", "influenceColor", "ifcl", true},
        {"skinCluster", "bindPose", "bp"},
        {"dagPose", "members", "m", true},
        {"dagPose", "parents", "p", true},
        {"dagPose", "worldMatrix", "wm", true},
        {"dagPose", "xformMatrix", "xm", true},
        {"dagPose", "global", "g", true},
        {"aimConstraint", "constraintTranslate", "ct"},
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
        {"joint", "jointOrient", "jo"},
        {"joint", "segmentScaleCompensate", "ssc"},
        {"joint", "inverseScale", "is"},
        {"joint", "bindPose", "bps"},
        {"joint", "minRotLimit", "mnrl"},
        {"joint", "maxRotLimit", "mxrl"},
        {"joint", "minRotXLimitEnable", "mrxe"},
        {"joint", "maxRotZLimitEnable", "xrze"},
        {"joint", "minScaleLimit", "mnsl"},
        {"ikHandle", "startJoint", "hsj"},
        {"ikHandle", "endEffector", "hee"},
        {"ikHandle", "ikSolver", "hsv"},
        {"ikHandle", "poleVector", "pv"},
        {"ikHandle", "twist", "twi"},
        {"ikEffector", "handlePath", "hp", true},
        {"camera", "cameraAperture", "cap"},
        {"camera", "nearClipPlane", "ncp"},
        {"camera", "orthographic", "o"},
        {"locator", "worldPosition", "wp", true},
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
        {"blendShape", "weight", "w", true},
        {"blendShape", "inputTarget", "it", true},
        {"blendShape", "inputTargetGroup", "itg", true},
        {"blendShape", "inputTargetItem", "iti", true},
        {"blendShape", "inputGeomTarget", "igt"},
        {"cluster", "matrix", "ma"},
        {"cluster", "clusterXforms", "x"},
        {"cluster", "weightList", "wl", true},
        {"cluster", "weights", "w", true},
        {"wire", "baseWire", "bw", true},
        {"wire", "deformedWire", "dw", true},
        {"wire", "dropoffDistance", "dds", true},
        {"wire", "scale", "sc", true},
        {"wire", "rotation", "ro"},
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
        {"place2dTexture", "rotateUV", "r"},
        {"file", "rotateUV", "ro"},
        {"uvChooser", "uvSets", "uvs", true},
        {"uvChooser", "outUv", "ouv"},
        {"mesh", "uvSetName", "uvsn"},
        {"polyCube", "width", "w"},
        {"animCurveTL", "preInfinity", "pre"},
        {"animCurveTL", "postInfinity", "pst"},
        {"time", "outTime", "o"},
    };
    for (const auto& [type, name, brief, multi] : cases) {
        const std::string node = MelString(std::string("createNode ") + type);
        const std::string plug = node + '.' + name;
        EXPECT_EQ(MelString("addAttr -q -sn " + plug), brief) << plug;
        EXPECT_EQ(MelInt("addAttr -q -m " + plug), multi) << plug;
    }
}

// A plug-in that finds one of these has found something that Maya does not give it.
TEST_F(AttributeNames, AreMissingWhereMayasNodesLackThem) {
    const struct {
        const char *type, *name;
    } cases[] = {
        {"transform", "jointOrient"},      {"transform", "inverseScale"}, {"transform", "bindPose"},
        {"lambert", "reflectedColor"},     {"lambert", "specularColor"},  {"ambientLight", "emitDiffuse"},
        {"joint", "lockInfluenceWeights"}, {"ikEffector", "poleVector"},
    };
    for (const auto& [type, name] : cases) {
        const std::string plug = MelString(std::string("createNode ") + type) + '.' + name;
        EXPECT_EQ(MelInt("objExists \"" + plug + '"'), 0) << plug;
    }
}

}  // namespace
