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
    };
    for (const auto& [type, name, brief, multi] : cases) {
        const std::string node = MelString(std::string("createNode ") + type);
        const std::string plug = node + '.' + name;
        EXPECT_EQ(MelString("addAttr -q -sn " + plug), brief) << plug;
        EXPECT_EQ(MelInt("addAttr -q -m " + plug), multi) << plug;
    }
}

}  // namespace
