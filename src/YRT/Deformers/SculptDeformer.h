#pragma once

#include <YRT/Deformers/Deformer.h>

namespace YRT {

/// Pushes points away with a sphere.
class XSculptDeformer final : public NodeClass<XSculptDeformer, XDeformer, XFn::kSculptDeformer> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    // The setters log why they refuse a node. The getters give whatever node a file names.

    XBase* GetSculptObject() const { return Resolve(sculptObject_); }
    bool SetSculptObject(const XBase* sphere);
    XBase* GetStartObject() const { return Resolve(startObject_); }
    bool SetStartObject(const XBase* shape);

    std::uint32_t GetMode() const { return mode_; }
    void SetMode(std::uint32_t value) { mode_ = value; }
    std::uint32_t GetInsideMode() const { return insideMode_; }
    void SetInsideMode(std::uint32_t value) { insideMode_ = value; }
    float GetMaximumDisplacement() const { return maximumDisplacement_; }
    void SetMaximumDisplacement(float value) { maximumDisplacement_ = value; }
    std::uint32_t GetDropoffType() const { return dropoffType_; }
    void SetDropoffType(std::uint32_t value) { dropoffType_ = value; }
    float GetDropoffDistance() const { return dropoffDistance_; }
    void SetDropoffDistance(float value) { dropoffDistance_ = value; }
    const XVec3& GetStartPosition() const { return startPosition_; }
    void SetStartPosition(const XVec3& value) { startPosition_ = value; }

    void PreDelete(XNodeIdSet& doomed) override { DeleteParts({sculptObject_, startObject_}, doomed); }

private:
    friend NodeClass;
    static FieldList Fields();

    std::uint32_t mode_ = 0;
    std::uint32_t insideMode_ = 0;
    float maximumDisplacement_ = 1;
    std::uint32_t dropoffType_ = 0;
    float dropoffDistance_ = 1;
    XVec3 startPosition_;
    XNodeId sculptObject_ = 0;
    XNodeId startObject_ = 0;
};

using XSculptDeformerProperties = ClassProperties<XSculptDeformer>;

}  // namespace YRT
