#pragma once

#include <maya/MFnAnimCurve.h>

#include <vector>

#include "host/Graph/Node.h"

namespace host {

/// The direction of a curve at a key: `x` along the input and `y` along the value.
struct Tangent {
    double x = 1, y = 0;
};

/// Times are in seconds and values in internal units.
struct Key {
    double input = 0;
    double value = 0;
    MFnAnimCurve::TangentType in = MFnAnimCurve::kTangentClamped, out = MFnAnimCurve::kTangentClamped;
};

/// The keys of a curve node, its `Bulk`. Between two of them the curve is the cubic with their tangents.
class AnimCurve {
public:
    /// In order of input.
    const std::vector<Key>& Keys() const { return keys_; }
    /// Replaces a key at the same input. Gives the index; a key after the last takes constant time.
    size_t SetKey(const Key& key);
    /// Throws for a bad index.
    const Key& At(size_t index) const;
    Tangent TangentAt(size_t index, bool in) const;
    double ValueAt(double input, MFnAnimCurve::InfinityType before, MFnAnimCurve::InfinityType after) const;

private:
    double SlopeAt(size_t index, bool in) const;
    double Interpolate(double input) const;

    std::vector<Key> keys_;
};

/// The value of a curve node at an input, with its infinities.
double EvaluateCurve(Node& curve, double input);
bool IsTimeDriven(Node& curve);
/// The curve node that is connected into the plug, or null.
Node* CurveOf(const Plug& plug);
/// Makes a curve of the plug's unit and connects it. Throws unless the plug is a number without a driver.
Node& CreateCurve(const Plug& plug, bool timeDriven = true);

}  // namespace host
