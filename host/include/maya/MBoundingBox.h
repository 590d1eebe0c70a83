#pragma once

#include <maya/MPoint.h>

/// An axis-aligned box. An empty one has both corners at the origin, and adds nothing to another.
class MBoundingBox {
public:
    MBoundingBox() = default;
    MBoundingBox(const MPoint& corner1, const MPoint& corner2);

    void clear() { *this = MBoundingBox(); }
    void expand(const MPoint& point);
    void expand(const MBoundingBox& box);
    /// Becomes the box around its eight transformed corners.
    void transformUsing(const MMatrix& matrix);

    MPoint min() const { return min_; }
    MPoint max() const { return max_; }
    MPoint center() const { return (min_ + max_) / 2; }
    double width() const { return max_.x - min_.x; }
    double height() const { return max_.y - min_.y; }
    double depth() const { return max_.z - min_.z; }

private:
    MVector min_, max_;
    bool empty_ = true;
};
