// TEXTURE_2D: a file texture together with its 2D placement.

#include "exporter/Writers/AttrLines.h"
#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/Textures.h"

namespace YRTExport {
namespace {

struct PlacementLine {
    const char* keyword;
    const char* attributes[2];  ///< the second is null for a single number
    float unplaced = 0;         ///< each number of a texture that has no placement
};

constexpr PlacementLine kPlacementLines[] = {
    {"translate_frame", {"tfu", "tfv"}},
    {"rotate_frame", {"rf"}},
    {"mirror_u", {"mu"}},
    {"mirror_v", {"mv"}},
    {"stagger", {"s"}},
    {"wrap_u", {"wu"}, 1},
    {"wrap_v", {"wv"}, 1},
    {"repeat_uv", {"reu", "rev"}, 1},
    {"offset_uv", {"ofu", "ofv"}},
    {"rotate_uv", {"r"}},
    {"noise_uv", {"nu", "nv"}},
};

constexpr AttrLine kFilterLines[] = {
    {"filter_type", "filterType", LineKind::kInt},
    {"filter_amount", "filterWidth", LineKind::kFloat, ScaleBy::kNothing, {1}},
    {"pre_filter", "preFilter", LineKind::kInt},
    {"pre_filter_radius", "preFilterRadius", LineKind::kFloat, ScaleBy::kNothing, {2}},
};

template <class Number>
bool WriteExtraNumber(XFStream& stream, const MObject& texture, const char* attribute) {
    Number value{};
    YRT_TRY(GetValue(texture, attribute, value));
    stream << value;
    return true;
}

bool WriteExtraText(XFStream& stream, const MObject& texture, const char* attribute) {
    MString text;
    YRT_TRY(GetValue(texture, attribute, text));
    WriteQuotedString(stream, text);
    return true;
}

bool WriteFilterName(XFStream& stream, const MObject& texture, const char* attribute) {
    constexpr const char* kNames[] = {"none", "mipmap", "box", "quadratic", "quartic", "gaussian"};
    int filter = 0;
    YRT_TRY(GetValue(texture, attribute, filter));
    stream << '"' << WordOfNumber(kNames, filter, "none") << '"';
    return true;
}

struct TextureExtraLine {
    const char* lead;
    const char* attribute;
    bool (*writeValue)(XFStream& stream, const MObject& texture, const char* attribute);
};

constexpr TextureExtraLine kTextureExtraLines[] = {
    {"disable_file_load bool ", "dfl", WriteExtraNumber<int>},
    {"file_texture_name string ", "ftn", WriteExtraText},
    {"use_frame_extension bool ", "ufe", WriteExtraNumber<int>},
    {"frame_extension int ", "fe", WriteExtraNumber<int>},
    {"frame_offset int ", "io", WriteExtraNumber<int>},
    {"use_hardware_cycling bool ", "uhc", WriteExtraNumber<int>},
    {"start_cycle_extension int ", "sce", WriteExtraNumber<int>},
    {"end_cycle_extension int ", "ece", WriteExtraNumber<int>},
    {"by_cycle_increment int ", "bci", WriteExtraNumber<int>},
    {"filter_type string ", "ft", WriteFilterName},
    {"filter_width float ", "fw", WriteExtraNumber<float>},
    {"pre_filter float ", "pf", WriteExtraNumber<float>},
    {"pre_filter_radius float ", "pfr", WriteExtraNumber<float>},
};

/// Gives the null object for a texture that has none.
std::optional<MObject> FindPlacement2D(const MObject& texture) {
    MStatus status;
    const std::vector<MPlug> plugs = PlugsInUse(texture, &status);
    YRT_TRY(status);
    for (const MPlug& plug : plugs) {
        const MObject placement = SourceOfKind(plug, MFn::kPlace2dTexture, &status);
        YRT_TRY(status);
        if (!placement.isNull()) return placement;
    }
    return MObject();
}

bool WritePlacementLines(XFStream& stream, const MObject& placement) {
    for (const PlacementLine& line : kPlacementLines) {
        stream.WriteIndent() << line.keyword;
        for (const char* attribute : line.attributes) {
            if (!attribute) break;
            float value = line.unplaced;
            if (!placement.isNull()) YRT_TRY(GetValue(placement, attribute, value));
            stream << ' ' << value;
        }
        stream << '\n';
    }
    return true;
}

bool WriteTextureExtras(XFStream& stream, const MObject& texture) {
    stream.WriteLine("EXTRA_ATTRIBUTES");
    stream.OpenBlock();
    for (const TextureExtraLine& line : kTextureExtraLines) {
        stream.WriteIndent() << line.lead;
        YRT_TRY(line.writeValue(stream, texture, line.attribute));
        stream << '\n';
    }
    return stream.CloseBlock();
}

/// The chunk has the texture's id and, unless an earlier chunk has taken it, the name of the placement.
bool WriteFileTexture(XFStream& stream, const MObject& texture, int imageIndex, NodeSet& namedPlacements) {
    const std::optional<MObject> placement = FindPlacement2D(texture);
    YRT_TRY(placement.has_value());
    const bool takesPlacementName = !placement->isNull() && namedPlacements.insert(*placement).second;
    const ChunkIdentity identity{NodeName(takesPlacementName ? *placement : texture),
                                 GetSceneNodeTable()->GetOrAssignId(texture)};

    // Declared types neither rename this chunk nor add to it.
    YRT_TRY(WriteNodeHeader(stream, MObject::kNullObj, "TEXTURE_2D", identity));
    stream.WriteInt("image", imageIndex);
    YRT_TRY(WritePlacementLines(stream, *placement));
    if (gExportOptions->version >= 4) {
        const MString fileName = ReadValue<MString>(texture, "fileTextureName").value_or(MString());
        stream.WriteLine("file_texture_name ", YRT::Quoted{fileName.asChar()});
        YRT_TRY(WriteAttrLines(stream, texture, kFilterLines));
    }
    if (gExportOptions->texture_filtering) YRT_TRY(WriteTextureExtras(stream, texture));
    return stream.CloseBlock();
}

}  // namespace

bool WriteFileTextures(XFStream& stream) {
    int imageIndex = 0;
    NodeSet namedPlacements;
    for (const MObject& texture : GetSceneNodeTable()->GetFileTextures()) {
        if (texture.hasFn(MFn::kFileTexture)) {
            YRT_TRY(WriteFileTexture(stream, texture, imageIndex++, namedPlacements));
        } else if (texture.hasFn(MFn::kLayeredTexture)) {
            YRT_TRY(WriteLayeredTexture(stream, texture));
        } else {
            ShowWarning("Skipping " + NodeName(texture) +
                        ", which is neither a file texture nor a layered texture");
        }
    }
    return true;
}

}  // namespace YRTExport
