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

MStatus CreateLayer(XNodeCollection& layer, const char* command, int number) {
    MyMayaLookup& lookup = MyMayaLookup::Attach(layer);
    MString name;
    IMPORT_TRY(MelCommand("select -cl;")
                   .Syntax(command)
                   .Flag("-number", number)
                   .Flag("-name", layer.GetName())
                   .Run(name));
    if (name.length() == 0) return MS::kSuccess;

    lookup.SetHostObject(FindObjectByName(name));
    // Render layers join by the same plugs, so a node that is in a layer of each kind keeps its display
    // layer.
    for (std::uint32_t i = 0; i < layer.GetNumItems(); ++i)
        ConnectNodeAttributes(&layer, layer.GetItem(i), "drawInfo", "drawOverride");
    return MS::kSuccess;
}

template <class Layer>
MStatus CreateLayers(ImportContext& context, const char* command) {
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
    return CreateLayers<XDisplayLayer>(context, "createDisplayLayer");
}

MStatus CreateRenderLayers(ImportContext& context) {
    return CreateLayers<XRenderLayer>(context, "createRenderLayer");
}

MStatus CreateObjectSets(ImportContext& context) {
    for (XObjectSet* set : context.List<XObjectSet>()) Shown(CreateObjectSet(*set));
    return MS::kSuccess;
}

}  // namespace YRT::Importer
