#pragma once

#include <YRT/Deformers/Deformer.h>

namespace YRT {

/// What the two kinds of cluster share: one influence, and a weight for each listed point.
///
/// The two lists are set, and held by binary files, one by one, so their lengths can differ. Text gives
/// 0 for a missing weight.
class ClusterBase : public XDeformer {
public:
    using XDeformer::XDeformer;

    void GetIndices(XIndexArray& indices) const { indices = points_.indices; }
    void SetIndices(XIndexArray indices) { points_.indices = std::move(indices); }
    void GetWeights(XFloatArray& weights) const { weights = points_.weights; }
    void SetWeights(XFloatArray weights) { points_.weights = std::move(weights); }

protected:
    static FieldList ClusterFields();

    XNodeId influence_ = 0;

private:
    using XDeformer::kType;  // it has no type number of its own, so NodeCast must not take it

    struct WeightedPoints {
        XIndexArray indices;
        XFloatArray weights;
    };

    WeightedPoints points_;
};

}  // namespace YRT
