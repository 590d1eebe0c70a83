#pragma once

#include <YRT/Geometry/Shape.h>

namespace YRT {

/// A lens. Its bone gives its place and direction.
class XCamera final : public NodeClass<XCamera, XShape, XFn::kCamera> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    float GetAspect() const { return aspect_; }
    void SetAspect(float aspect) { aspect_ = aspect; }
    /// The clipping distances.
    float GetNear() const { return near_; }
    void SetNear(float distance) { near_ = distance; }
    float GetFar() const { return far_; }
    void SetFar(float distance) { far_ = distance; }
    /// The fields of view, in radians.
    float GetHorizAspect() const { return horizAspect_; }
    void SetHorizAspect(float angle) { horizAspect_ = angle; }
    float GetVertAspect() const { return vertAspect_; }
    void SetVertAspect(float angle) { vertAspect_ = angle; }

private:
    friend NodeClass;
    static FieldList Fields();

    float aspect_ = 1.5f;
    float near_ = 0.1f;
    float far_ = 1000;
    float horizAspect_ = 0.950022f;
    float vertAspect_ = 0.660595f;
};

using XCameraProperties = ClassProperties<XCamera>;

}  // namespace YRT
