#pragma once

#include <YRT/Core/Model.h>
#include <maya/MStatus.h>

#include <memory>
#include <unordered_set>
#include <vector>

namespace YRT::Importer {

/// Work that a builder puts off until the nodes of the later steps exist.
class YRTImportPostProcess {
public:
    virtual ~YRTImportPostProcess() = default;
    virtual MStatus Process() = 0;
};

/// All that lives for the length of one import.
class ImportContext {
public:
    XModel& GetModel() { return model_; }

    /// The model's nodes of that class or one derived from it, in name order.
    template <class Node>
    std::vector<Node*> List() const {
        std::vector<Node*> nodes;
        for (XBase* node : model_.GetNodes()) {
            if (Node* const match = NodeCast<Node>(node)) nodes.push_back(match);
        }
        return nodes;
    }

    /// Notes a bone that a skin or a joint cluster binds. Null is passed over.
    void AddInfluence(const XBone* bone);
    bool IsInfluence(const XBone* bone) const { return influences_.contains(bone); }

    void QueuePostProcess(std::unique_ptr<YRTImportPostProcess> action);
    /// Runs the queued actions in order. The first that fails is shown, and ends the run.
    MStatus RunPostProcess();

private:
    XModel model_;  // first, so that it outlives all that refers to its nodes
    std::unordered_set<const XBone*> influences_;
    std::vector<std::unique_ptr<YRTImportPostProcess>> postProcessQueue_;
};

/// Shows the warning `text` followed by the node's name.
void WarnAbout(const char* text, const XBase& node);

/// The body of a step that builds every `Node` with `build(context, node)`. One that fails costs the warning
/// `failure` with its name, and the step goes on.
template <class Node, class Build>
MStatus BuildEach(ImportContext& context, Build build, const char* failure) {
    for (Node* node : context.List<Node>()) {
        if (MStatus(build(context, *node)).error()) WarnAbout(failure, *node);
    }
    return MS::kSuccess;
}

}  // namespace YRT::Importer
