#include <YRT/Shading/LayeredShader.h>

#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {
namespace {

/// The count and three lines for each layer, with an empty line between layers.
struct ShaderLayerLines {
    using Layer = XLayeredShader::Layer;
    static constexpr std::size_t kInputsEach = 3;

    static bool Read(TextReader& in, std::vector<Layer>& layers) {
        std::uint32_t count = 0;
        if (!in.ReadCount(count, kInputsEach * XShadingInput::kTokens)) return false;
        layers.assign(count, {});
        return std::all_of(layers.begin(), layers.end(), [&in](Layer& layer) {
            return layer.colour.Read(in) && layer.transparency.Read(in) && layer.glow.Read(in);
        });
    }

    static void Write(TextWriter& out, const std::vector<Layer>& layers) {
        out << layers.size();
        for (const Layer& layer : layers) {
            if (&layer != layers.data()) out << '\n';
            for (const XShadingInput* input : {&layer.colour, &layer.transparency, &layer.glow})
                input->WriteTokens(out << "\n\t\t");
        }
    }

    static bool Transfer(XFileIO& io, std::vector<Layer>& layers) {
        return io.DoList(layers, kInputsEach * XShadingInput::kLeastBytes, [&io](Layer& layer) {
            return layer.colour.DoData(io) && layer.transparency.DoData(io) && layer.glow.DoData(io);
        });
    }
};

}  // namespace

FieldList XLayeredShader::Fields() {
    static constexpr Field kFields[] = {
        Member<&XLayeredShader::compositingFlag_>("compositing_flag ").Since(4),
        Member<&XLayeredShader::layers_>("inputs ", ShaderLayerLines{}).Since(4),
    };
    return kFields;
}

template <XShadingInput XLayeredShader::Layer::*Channel>
void XLayeredShader::ListChannel(XNodeList& nodes) const {
    for (const Layer& layer : layers_) Append(nodes, SourceOf(layer.*Channel));
}

// It takes one entry for each layer, and only materials: anything else clears that layer's input.
template <XShadingInput XLayeredShader::Layer::*Channel>
bool XLayeredShader::ReplaceChannel(const XNodeList& nodes) {
    if (nodes.size() != layers_.size()) return false;
    for (std::size_t i = 0; i < layers_.size(); ++i)
        (layers_[i].*Channel).node = IdOf(NodeCast<XMaterial>(nodes[i]));
    GetModel()->LinksChanged();
    return true;
}

const XBaseProperties& XLayeredShader::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<std::int32_t>(3, "num_layers")
            .Get<&XLayeredShader::GetNumLayers>()
            .Set([](XLayeredShader& shader, std::int32_t count) {
                if (count >= 0) shader.SetNumLayers(static_cast<std::uint32_t>(count));
                return count >= 0;
            }),
        Property<XNodeList>(4, "glow_layers", 0, kMaterial)
            .Get<&XLayeredShader::ListChannel<&Layer::glow>>()
            .SetChecked<&XLayeredShader::ReplaceChannel<&Layer::glow>>(),
        Property<XNodeList>(5, "transparency_layers", 0, kMaterial)
            .Get<&XLayeredShader::ListChannel<&Layer::transparency>>()
            .SetChecked<&XLayeredShader::ReplaceChannel<&Layer::transparency>>(),
        Property<XNodeList>(6, "colour_layers", 0, kMaterial)
            .Get<&XLayeredShader::ListChannel<&Layer::colour>>()
            .SetChecked<&XLayeredShader::ReplaceChannel<&Layer::colour>>(),
        Property<bool>(7, "is_texture")
            .Get<&XLayeredShader::GetIsTexture>()
            .Set<&XLayeredShader::SetIsTexture>(),
    };
    static const XLayeredShaderProperties properties(XMaterial::Properties(), kRows);
    return properties;
}

void XLayeredShader::SetIsTexture(unsigned flag) {
    if (flag <= 1) compositingFlag_ = static_cast<std::int32_t>(flag);
}

void XLayeredShader::SetNumLayers(std::uint32_t count) {
    layers_.resize(count);
    GetModel()->LinksChanged();
}

bool XLayeredShader::SetLayer(std::size_t index, const XBase* colour, const XBase* transparency,
                              const XBase* glow) {
    if (!CheckLayerIndex(index)) return false;
    Layer& layer = layers_[index];
    layer.colour.node = IdOf(colour);
    layer.transparency.node = IdOf(transparency);
    layer.glow.node = IdOf(glow);
    GetModel()->LinksChanged();
    return true;
}

bool XLayeredShader::CheckLayerIndex(std::size_t index) const {
    if (index >= layers_.size()) LogError("invalid layer_index specified");
    return index < layers_.size();
}

XShadingNode* XLayeredShader::LayerSource(std::size_t index, XShadingInput Layer::*channel) const {
    return CheckLayerIndex(index) ? SourceOf(layers_[index].*channel) : nullptr;
}

void XLayeredShader::ListInputs(InputList& inputs) {
    XSurfaceShader::ListInputs(inputs);
    for (Layer& layer : layers_) {
        for (XShadingInput* input : {&layer.colour, &layer.transparency, &layer.glow})
            inputs.push_back(input);
    }
}

bool XLayeredShader::ReadChunk(TextReader& in) {
    if (!NodeClass::ReadChunk(in)) return false;
    if (!ReadsOldLayout()) return true;
    XIndexArray colours, transparencies, glows;
    return in.Expect("colour_inputs") && in.ReadList(colours) && in.Expect("transparency_inputs") &&
           in.ReadList(transparencies) && in.Expect("glow_inputs") && in.ReadList(glows) &&
           BuildOldLayers(colours, transparencies, glows) &&
           in.ReadField("compositing_flag", compositingFlag_) && in.Good();
}

bool XLayeredShader::DoData(XFileIO& io) {
    if (!NodeClass::DoData(io)) return false;
    if (!ReadsOldLayout(io)) return true;
    XIndexArray colours, transparencies, glows;
    return io.DoEach(colours, transparencies, glows, compositingFlag_) &&
           BuildOldLayers(colours, transparencies, glows);
}

bool XLayeredShader::BuildOldLayers(const XIndexArray& colours, const XIndexArray& transparencies,
                                    const XIndexArray& glows) {
    if (transparencies.size() != colours.size() || glows.size() != colours.size()) {
        LogError("Layered Shader inputs are invalid. Aborting the reading of the layered shader");
        return false;
    }
    layers_.assign(colours.size(), {});
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        layers_[i].colour.node = colours[i];
        layers_[i].transparency.node = transparencies[i];
        layers_[i].glow.node = glows[i];
    }
    return true;
}

}  // namespace YRT
