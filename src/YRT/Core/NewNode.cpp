#include <YRT/Core/NewNode.h>

#include <YRT/Core/Proxies.h>
#include <YRT/IO/Fields.h>

namespace YRT {
namespace {

constexpr std::string_view kBaseKindWords[] = {"none",      "material", "object",   "light",
                                               "transform", "emitter",  "field",    "none",
                                               "deformer",  "anim",     "hw_shader"};

}  // namespace

std::unique_ptr<XBase> XNewNodeType::CreateNode(XModel* model) const {
    if (creator_) return creator_(model, this);
    switch (baseKind_) {
        case kNone: return std::make_unique<PxNode>(model, this);
        case kMaterial: return std::make_unique<PxMaterialNode>(model, this);
        case kObject: return std::make_unique<PxShapeNode>(model, this);
        case kLight: return std::make_unique<PxLightNode>(model, this);
        case kTransform: return std::make_unique<PxTransformNode>(model, this);
        case kEmitter: return std::make_unique<PxEmitterNode>(model, this);
        case kField: return std::make_unique<PxFieldNode>(model, this);
        case kDeformer: return std::make_unique<PxDeformerNode>(model, this);
        case kAnim: return std::make_unique<PxAnimNode>(model, this);
        case kHwShader: return std::make_unique<PxHwShaderNode>(model, this);
    }
    return nullptr;
}

bool XNewNodeType::WriteChunk(TextWriter& out) const {
    out << kKeyword << "\n{\n\tbase_type " << WordFor(kBaseKindWords, baseKind_) << "\n\ttype_name "
        << Word{typeName_} << "\n\theader " << Word{header_} << "\n}\n";
    return out.Good();
}

bool XNewNodeType::ReadChunk(TextReader& in) {
    if (!in.Expect("base_type")) return false;
    const std::optional<std::uint32_t> kind = ReadWord(in, kBaseKindWords, WordFor(kBaseKindWords, kNone));
    const bool read = !in.Failed() && in.ReadField("type_name", typeName_) &&
                      in.ReadField("header", header_) && in.Expect("}");
    if (read) baseKind_ = static_cast<BaseKind>(kind.value_or(kNone));
    return read;
}

bool XNewNodeType::DoChunkHeader(XFileIO& io) {
    return io.DoChunkHeader({.type = XChunkHeader::kNewNodeDefinition},
                            [this](XFileIO& counter) { return DoData(counter); });
}

bool XNewNodeType::DoData(XFileIO& io) { return io.DoEach(header_, typeName_, baseKind_); }

}  // namespace YRT
