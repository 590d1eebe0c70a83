#include "exporter/Writers/Groups.h"

#include "exporter/Writers/AttrLines.h"
#include "exporter/Writers/Chunk.h"

namespace YRTExport {
namespace {

constexpr AttrLine kObjectSetLines[] = {{"annotation", "annotation", LineKind::kString}};

/// The members are at the other ends of the group's connections. One that is reached twice is listed twice.
bool WriteGroup(XFStream& stream, const MObject& group, const char* chunkName, Direction direction,
                std::span<const AttrLine> lines = {}) {
    std::vector<int> members;
    for (const MObject& member : ConnectedNodes(group, direction)) {
        if (const int id = GetSceneNodeTable()->GetId(member)) members.push_back(id);
    }
    if (members.empty()) return true;

    YRT_TRY(WriteNodeHeader(stream, group, chunkName));
    stream.WriteInt("num_items", static_cast<int>(members.size()));
    for (const int id : members) stream.WriteIntItem(id);
    WriteAttrLines(stream, group, lines);
    return WriteNodeFooter(stream, group);
}

}  // namespace

bool WriteDisplayLayers(XFStream& stream) {
    for (const MObject& layer : SceneNodes(MFn::kDisplayLayer)) {
        if (NodeName(layer) != "defaultLayer")
            YRT_TRY(WriteGroup(stream, layer, "DISPLAY_LAYER", kDestinations));
    }
    return true;
}

bool WriteRenderLayers(XFStream& stream) {
    MStatus status;
    const std::vector<MObject> layers = SceneNodes(MFn::kRenderLayer, &status);
    YRT_TRY(status);
    for (const MObject& layer : layers) {
        const std::string name = NodeName(layer);
        if (name == "defaultRenderLayer" || name == "globalRender") continue;
        PlugsInUse(layer, &status);
        if (status) {
            YRT_TRY(WriteGroup(stream, layer, "RENDER_LAYER", kDestinations));
        } else {
            ShowWarning("Unable to get any connections to " + name + '\n');
        }
    }
    return true;
}

bool WriteObjectSets(XFStream& stream) {
    MStatus status;
    const std::vector<MObject> sets = SceneNodes(MFn::kSet, &status);
    YRT_TRY(status);
    for (const MObject& set : sets) {
        if (GetSceneNodeTable()->GetId(set) != 0)
            YRT_TRY(WriteGroup(stream, set, "OBJECT_SET", kSources, kObjectSetLines));
    }
    return true;
}

}  // namespace YRTExport
