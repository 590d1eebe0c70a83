#pragma once

#include <YRT/Shading/SurfaceShader.h>

namespace YRT {

/// A stack of materials or textures. Its properties continue XMaterial's, not XSurfaceShader's.
class XLayeredShader final : public NodeClass<XLayeredShader, XSurfaceShader, XFn::kLayeredShader> {
public:
    using NodeClass::NodeClass;
    static const XBaseProperties& Properties();

    struct Layer {
        XShadingInput colour{"colour"};
        XShadingInput transparency{"transparency"};
        XShadingInput glow{"glow"};
    };

    bool GetIsTexture() const { return compositingFlag_ == 1; }
    /// Ignores everything but 0 and 1.
    void SetIsTexture(unsigned flag);

    const std::vector<Layer>& GetLayers() const { return layers_; }
    std::uint32_t GetNumLayers() const { return static_cast<std::uint32_t>(layers_.size()); }
    /// Adds unconnected layers, or drops the last ones.
    void SetNumLayers(std::uint32_t count);

    // Each of these logs an index past the last layer, and answers false or null.
    bool SetLayer(std::size_t index, const XBase* colour, const XBase* transparency, const XBase* glow);
    XShadingNode* GetColourLayer(std::size_t index) const { return LayerSource(index, &Layer::colour); }
    XShadingNode* GetTransparencyLayer(std::size_t index) const {
        return LayerSource(index, &Layer::transparency);
    }
    XShadingNode* GetGlowLayer(std::size_t index) const { return LayerSource(index, &Layer::glow); }

    bool ReadChunk(TextReader& in) override;
    bool DoData(XFileIO& io) override;

private:
    friend NodeClass;
    static FieldList Fields();

    void ListInputs(InputList& inputs) override;
    bool CheckLayerIndex(std::size_t index) const;
    XShadingNode* LayerSource(std::size_t index, XShadingInput Layer::*channel) const;
    bool BuildOldLayers(const XIndexArray& colours, const XIndexArray& transparencies,
                        const XIndexArray& glows);

    template <XShadingInput Layer::*Channel>
    void ListChannel(XNodeList& nodes) const;
    template <XShadingInput Layer::*Channel>
    bool ReplaceChannel(const XNodeList& nodes);

    std::int32_t compositingFlag_ = 0;
    std::vector<Layer> layers_;
};

using XLayeredShaderProperties = ClassProperties<XLayeredShader>;

}  // namespace YRT
