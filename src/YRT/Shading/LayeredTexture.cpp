#include <YRT/Shading/LayeredTexture.h>

#include <YRT/Core/Model.h>
#include <YRT/IO/Fields.h>

namespace YRT {
namespace {

constexpr const char* kTextureLayerKeyword = "texture";
constexpr std::size_t kTextureLayerTokens = XShadingInput::kTokens + 2;
constexpr std::string_view kBlendModeWords[] = {"none",     "over",       "in",         "out",     "add",
                                                "subtract", "multiply",   "difference", "lighten", "darken",
                                                "saturate", "desaturate", "illuminate"};

}  // namespace

FieldList XLayeredTexture::Fields() {
    static constexpr Field kFields[] = {
        BinaryMember<&XLayeredTexture::modes_>(),
        CopiedMember<&XLayeredTexture::layers_>(),
    };
    return kFields;
}

void XLayeredTexture::AddLayer(const XRgba& colour, const XBase* source, BlendMode mode) {
    modes_.resize(layers_.size());
    modes_.push_back(mode);
    layers_.emplace_back(kTextureLayerKeyword, colour).node = IdOf(source);
    GetModel()->LinksChanged();
}

void XLayeredTexture::ListInputs(InputList& inputs) {
    for (XShadingInput& layer : layers_) inputs.push_back(&layer);
}

bool XLayeredTexture::ReadChunk(TextReader& in) {
    std::uint32_t count = 0;
    if (!NodeClass::ReadChunk(in) || !in.Expect("inputs") || !in.ReadCount(count, kTextureLayerTokens))
        return false;
    layers_.assign(count, XShadingInput(kTextureLayerKeyword));
    modes_.assign(count, kNone);
    for (std::size_t i = 0; i < count; ++i) {
        if (!layers_[i].Read(in) || !in.Expect("mode") || !Words<kBlendModeWords>::Read(in, modes_[i]))
            return false;
    }
    return in.Good();
}

bool XLayeredTexture::WriteChunk(TextWriter& out) const {
    out << "inputs " << layers_.size() << '\n';
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        layers_[i].WriteTokens(out << "\t\t");
        out << " mode " << WordFor(kBlendModeWords, GetBlendMode(i)) << '\n';
    }
    return out.Good();
}

bool XLayeredTexture::DoData(XFileIO& io) {
    std::size_t count = layers_.size();
    if (!NodeClass::DoData(io) || !io.DoCount(count, XShadingInput::kLeastBytes)) return false;
    if (io.IsReading()) layers_.assign(count, XShadingInput(kTextureLayerKeyword));
    return std::all_of(layers_.begin(), layers_.end(),
                       [&io](XShadingInput& layer) { return layer.DoData(io); });
}

void XLayeredTexture::Copy(const XBase* source) {
    if (NodeCast<XLayeredTexture>(source)) {
        NodeClass::Copy(source);
    } else {
        XTexture::Copy(source);
    }
}

}  // namespace YRT
