#pragma once

#include <YRT/Shading/Texture.h>

namespace YRT {

/// A stack of textures, each blended with those under it.
class XLayeredTexture final : public NodeClass<XLayeredTexture, XTexture, XFn::kLayeredTexture> {
public:
    using NodeClass::NodeClass;

    /// A binary file may hold other codes, which text gives as kNone.
    enum BlendMode : std::int32_t {
        kNone,
        kOver,
        kIn,
        kOut,
        kAdd,
        kSubtract,
        kMultiply,
        kDifference,
        kLighten,
        kDarken,
        kSaturate,
        kDesaturate,
        kIlluminate
    };

    const std::vector<XShadingInput>& GetLayers() const { return layers_; }
    /// kNone for a layer that a binary file gave no mode.
    BlendMode GetBlendMode(std::size_t layer) const { return ElementOr(modes_, layer); }
    void AddLayer(const XRgba& colour, const XBase* source, BlendMode mode);

    bool ReadChunk(TextReader& in) override;
    bool WriteChunk(TextWriter& out) const override;
    bool DoData(XFileIO& io) override;
    /// Takes the slots of any texture.
    void Copy(const XBase* source) override;

private:
    friend NodeClass;
    static FieldList Fields();

    void ListInputs(InputList& inputs) override;

    std::vector<BlendMode> modes_;
    std::vector<XShadingInput> layers_;
};

}  // namespace YRT
