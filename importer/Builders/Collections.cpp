#include "importer/Builders/Collections.h"

#include <YRT/Core/DisplayLayer.h>
#include <YRT/Core/ObjectSet.h>
#include <YRT/Core/RenderLayer.h>
#include <maya/MSelectionList.h>

#include <cstdio>

#include "importer/Builders/Builder.h"
#include "importer/MelCommand.h"

namespace YRT::Importer {
namespace {

/// A display layer draws its items through their "drawOverride"; a render layer holds them through an element
/// of their "renderLayerInfo", which its own command makes.
void JoinDisplayLayer(XNodeCollection& layer, XBase* item) {
    ConnectNodeAttributes(&layer, item, "drawInfo", "drawOverride");
}

void JoinRenderLayer(XNodeCollection& layer, XBase* item) {
    const MString member = CommandName(item);
    if (member.length() == 0) return;
    Shown(MelCommand("editRenderLayerMembers -noRecurse").Add(CommandName(&layer)).Add(member).Run());
}

struct LayerCommand {
    const char* create;
    void (*join)(XNodeCollection& layer, XBase* item);
};

MStatus CreateLayer(XNodeCollection& layer, const LayerCommand& command, int number) {
    MyMayaLookup& lookup = MyMayaLookup::Attach(layer);
    MString name;
    IMPORT_TRY(MelCommand("select -cl;")
                   .Syntax(command.create)
                   .Flag("-number", number)
                   .Flag("-name", layer.GetName())
                   .Run(name));
    if (name.length() == 0) return MS::kSuccess;

    lookup.SetHostObject(FindObjectByName(name));
    for (std::uint32_t i = 0; i < layer.GetNumItems(); ++i) command.join(layer, layer.GetItem(i));
    return MS::kSuccess;
}

template <class Layer>
MStatus CreateLayers(ImportContext& context, const LayerCommand& command) {
    int number = 0;
    for (Layer* layer : context.List<Layer>()) IMPORT_TRY(CreateLayer(*layer, command, ++number));
    return MS::kSuccess;
}

MStatus CreateObjectSet(XObjectSet& set) {
    MyMayaLookup& lookup = MyMayaLookup::Attach(set);
    MSelectionList members;
    for (std::uint32_t i = 0; i < set.GetNumItems(); ++i) {
        if (const MObject member = GetHostObject(set.GetItem(i)); !member.isNull()) members.add(member);
    }
    IMPORT_TRY(MGlobal::setActiveSelectionList(members));

    MString name;
    IMPORT_TRY(MelCommand("sets").Flag("-n", set.GetName()).Flag("-text", set.GetAnnotation()).Run(name));
    std::fprintf(stderr, "new set = %s\n", name.asChar());
    lookup.SetHostObject(FindObjectByName(name));
    return MS::kSuccess;
}

}  // namespace

MStatus CreateDisplayLayers(ImportContext& context) {
    return CreateLayers<XDisplayLayer>(context, {"createDisplayLayer", JoinDisplayLayer});
}

MStatus CreateRenderLayers(ImportContext& context) {
    return CreateLayers<XRenderLayer>(context, {"createRenderLayer", JoinRenderLayer});
}

MStatus CreateObjectSets(ImportContext& context) {
    for (XObjectSet* set : context.List<XObjectSet>()) Shown(CreateObjectSet(*set));
    return MS::kSuccess;
}

}  // namespace YRT::Importer
