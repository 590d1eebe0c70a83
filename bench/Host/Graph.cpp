#include <maya/MDGModifier.h>
#include <maya/MFnTransform.h>
#include <maya/MSelectionList.h>

#include <vector>

#include "bench/Ratio.h"
#include "host/Graph/Scene.h"

namespace bench {
namespace {

/// Also clears up afterwards: a run that inherited the last one's memory would be spared its page faults.
struct OwnScene {
    OwnScene() { host::NewScene(); }
    ~OwnScene() { host::NewScene(); }
};

/// Every node asks for the same name, and is driven by the one before it.
void CreateConnectAndFind(Stopwatch& watch, int size) {
    const OwnScene scene;
    watch.Restart();
    std::vector<MString> names;
    MFnTransform transform;
    MPlug previous;
    bool worked = true;
    for (int i = 0; i < size; ++i) {
        transform.create();
        names.push_back(transform.setName("bone"));
        MDGModifier modifier;
        if (i > 0) modifier.connect(previous, transform.findPlug("translateY"));
        worked &= modifier.doIt();
        previous = transform.findPlug("translateX");
    }
    for (const MString& name : names) worked &= MSelectionList().add(name);
    watch.Stop();
    Require(worked, "every node is connected and found");
}

void AskAlongAChain(Stopwatch& watch, int size) {
    const OwnScene scene;
    std::vector<MObject> chain{MFnTransform().create()};
    while (std::ssize(chain) < size) chain.push_back(MFnTransform().create(chain.back()));
    MFnTransform(chain[0]).setTranslation({1, 0, 0}, MSpace::kTransform);
    watch.Restart();
    double sum = 0;
    for (const MObject& node : chain) {
        sum += MDagPath::getAPathTo(node).inclusiveMatrix()(3, 0) + MFnDagNode(node).boundingBox().width();
    }
    watch.Stop();
    Require(sum == size, "every node has moved with the root");
}

const GrowthRatio kHostNodes("host: create, connect and find nodes, 100,000 / 10,000", CreateConnectAndFind,
                             100'000, 13);
const GrowthRatio kHostChain("host: world matrices and boxes of a chain, 100,000 / 10,000", AskAlongAChain,
                             100'000, 13);

}  // namespace
}  // namespace bench
