#pragma once

#include <YRT/Shading/EnvmapBaseTexture.h>

namespace YRT {

/// An environment map of six images.
class XCubeMap final : public NodeClass<XCubeMap, XEnvmapBaseTexture, XFn::kCubeMap> {
public:
    explicit XCubeMap(XModel* model) : NodeClass(model, kNumFaces) {}
    static const XBaseProperties& Properties();

    /// The slots, for GetInput and SetInput.
    enum Face : std::size_t { kLeft, kRight, kTop, kBottom, kFront, kBack, kNumFaces };

    /// Text leaves out the faces of a dynamic map.
    bool GetDynamic() const { return dynamic_; }
    void SetDynamic(bool dynamic) { dynamic_ = dynamic; }

    XTexPlacement2D* GetLeft() const { return GetInput(kLeft); }
    bool SetLeft(const XBase* placement) { return SetInput(placement, kLeft); }
    XTexPlacement2D* GetRight() const { return GetInput(kRight); }
    bool SetRight(const XBase* placement) { return SetInput(placement, kRight); }
    XTexPlacement2D* GetTop() const { return GetInput(kTop); }
    bool SetTop(const XBase* placement) { return SetInput(placement, kTop); }
    XTexPlacement2D* GetBottom() const { return GetInput(kBottom); }
    bool SetBottom(const XBase* placement) { return SetInput(placement, kBottom); }
    XTexPlacement2D* GetFront() const { return GetInput(kFront); }
    bool SetFront(const XBase* placement) { return SetInput(placement, kFront); }
    XTexPlacement2D* GetBack() const { return GetInput(kBack); }
    bool SetBack(const XBase* placement) { return SetInput(placement, kBack); }

    bool ReadChunk(TextReader& in) override;
    bool WriteChunk(TextWriter& out) const override;

private:
    friend NodeClass;
    static FieldList Fields();

    static FieldList FaceFields();

    bool dynamic_ = false;
};

using XCubeMapProperties = ClassProperties<XCubeMap>;

}  // namespace YRT
