#pragma once

#include <YRT/Shading/ShadingNode.h>

namespace YRT {

class XImageData;

/// Names an image, and tells how it is laid over uv space and filtered.
class XTexPlacement2D final : public NodeClass<XTexPlacement2D, XShadingNode, XFn::kTexPlacement2D> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    /// Null when the index is past the model's last image.
    XImageData* GetImage() const;
    std::uint32_t GetImageIndex() const { return image_; }
    void SetImageIndex(std::uint32_t index) { image_ = index; }
    const char* GetFileTextureName() const { return fileTextureName_.c_str(); }
    void SetFileTextureName(const char* name) { fileTextureName_ = name ? name : ""; }

    float GetTranslateFrameU() const { return translateFrame_.x; }
    void SetTranslateFrameU(float value) { translateFrame_.x = value; }
    float GetTranslateFrameV() const { return translateFrame_.y; }
    void SetTranslateFrameV(float value) { translateFrame_.y = value; }
    float GetRotateFrame() const { return rotateFrame_; }
    void SetRotateFrame(float value) { rotateFrame_ = value; }
    float GetRepeatU() const { return repeat_.x; }
    void SetRepeatU(float value) { repeat_.x = value; }
    float GetRepeatV() const { return repeat_.y; }
    void SetRepeatV(float value) { repeat_.y = value; }
    float GetOffsetU() const { return offset_.x; }
    void SetOffsetU(float value) { offset_.x = value; }
    float GetOffsetV() const { return offset_.y; }
    void SetOffsetV(float value) { offset_.y = value; }
    float GetRotateUV() const { return rotateUV_; }
    void SetRotateUV(float value) { rotateUV_ = value; }
    float GetNoiseU() const { return noise_.x; }
    void SetNoiseU(float value) { noise_.x = value; }
    float GetNoiseV() const { return noise_.y; }
    void SetNoiseV(float value) { noise_.y = value; }

    bool GetIsMirroredU() const { return mirrorU_; }
    void SetIsMirroredU(bool on) { mirrorU_ = on; }
    bool GetIsMirroredV() const { return mirrorV_; }
    void SetIsMirroredV(bool on) { mirrorV_ = on; }
    bool GetIsStaggered() const { return stagger_; }
    void SetIsStaggered(bool on) { stagger_ = on; }
    bool GetIsWrappedU() const { return wrapU_; }
    void SetIsWrappedU(bool on) { wrapU_ = on; }
    bool GetIsWrappedV() const { return wrapV_; }
    void SetIsWrappedV(bool on) { wrapV_ = on; }

    std::int32_t GetFilterType() const { return static_cast<std::int32_t>(filterType_); }
    void SetFilterType(std::int32_t type) { filterType_ = static_cast<std::uint32_t>(type); }
    float GetFilterAmount() const { return filterAmount_; }
    void SetFilterAmount(float value) { filterAmount_ = value; }
    bool GetPreFilter() const { return preFilter_; }
    void SetPreFilter(bool on) { preFilter_ = on; }
    float GetPreFilterRadius() const { return preFilterRadius_; }
    void SetPreFilterRadius(float value) { preFilterRadius_ = value; }

private:
    friend NodeClass;
    static FieldList Fields();

    std::uint32_t image_ = 0;
    XVec2 translateFrame_;
    float rotateFrame_ = 0;
    bool mirrorU_ = false;
    bool mirrorV_ = false;
    bool stagger_ = false;
    bool wrapU_ = false;
    bool wrapV_ = false;
    XVec2 repeat_{1, 1};
    XVec2 offset_;
    float rotateUV_ = 0;
    XVec2 noise_;
    std::string fileTextureName_;
    std::uint32_t filterType_ = 0;
    float filterAmount_ = 1;
    bool preFilter_ = false;
    float preFilterRadius_ = 2;
};

using XTexPlacement2DProperties = ClassProperties<XTexPlacement2D>;

}  // namespace YRT
