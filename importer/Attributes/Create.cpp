// Adding an extra attribute to a Maya node, and writing its values.

#include <YRT/IO/TextWriter.h>
#include <maya/MDGModifier.h>
#include <maya/MFnAttribute.h>
#include <maya/MFnDependencyNode.h>

#include <cstdio>

#include "importer/Attributes/ExtraAttributes.h"
#include "importer/Attributes/Kinds.h"
#include "importer/HostGraph.h"
#include "importer/Lookup.h"
#include "importer/MelCommand.h"
#include "importer/Status.h"

namespace YRT::Importer {
namespace {

MStatus SetAttributeFlags(MObject& created, const AttributeKind& kind, bool isArray) {
    MFnAttribute fn;
    IMPORT_TRY(fn.setObject(created));
    if (kind.isNumeric) IMPORT_TRY(fn.setKeyable(true));
    if (isArray) IMPORT_TRY(fn.setArray(true));
    if (isArray && kind.isNumeric) IMPORT_TRY(fn.setStorable(true));
    IMPORT_TRY(fn.setReadable(true));
    return fn.setWritable(true);
}

MStatus AddAttribute(const MObject& host, const MString& name, const AttributeKind& kind, bool isArray) {
    MStatus status;
    MObject created = kind.create(name, &status);
    IMPORT_TRY(status);
    IMPORT_TRY(SetAttributeFlags(created, kind, isArray));
    MDGModifier modifier;
    IMPORT_TRY(modifier.addAttribute(host, created, MFnDependencyNode::kNormalAttr));
    return modifier.doIt();
}

MStatus AddPlug(const MObject& host, const XExtraAttribute& attribute, const AttributeKind& kind,
                MPlug& plug) {
    IMPORT_TRY(AddAttribute(host, attribute.GetName(), kind, attribute.IsArray()));
    return FindPlug(host, attribute.GetName(), plug);
}

void TraceValue(const XExtraAttribute& attribute) {
    if (const auto* text = attribute.As<std::string>()) std::fprintf(stderr, "%s\n", text->c_str());
    if (const auto* matrix = attribute.As<XMat44>()) {
        TextWriter trace(stderr);
        WriteMatrixText(trace, *matrix) << '\n';
    }
}

MStatus WriteBoolArray(const MString& plugPath, const XExtraAttribute& array) {
    MDGModifier modifier;
    IMPORT_TRY(SizeCommand(plugPath, array.GetNumElements()).Queue(modifier));
    for (std::uint32_t i = 0; i < array.GetNumElements(); ++i) {
        bool value = false;
        array.GetBool(i, value);
        IMPORT_TRY(MelCommand("setAttr").Add(ElementName(plugPath, i)).Add(value).Queue(modifier));
    }
    return modifier.doIt();
}

MStatus WriteArray(const MPlug& plug, const XExtraAttribute& array, const AttributeKind& kind) {
    const MString plugPath = CommandName(plug.node()) + "." + array.GetName();
    if (array.GetType() == XExtraAttribute::kBoolArray) return WriteBoolArray(plugPath, array);

    // The size only reserves room. Each element comes to exist when it is taken by its index, so an array
    // without values, such as one of messages, still has every element of the file.
    IMPORT_TRY(SizeCommand(plugPath, array.GetNumElements()).Run());
    for (std::uint32_t i = 0; i < array.GetNumElements(); ++i) {
        MStatus status;
        MPlug element = plug.elementByLogicalIndex(i, &status);
        IMPORT_TRY(status);
        if (kind.write) IMPORT_TRY(kind.write(element, array, i));
    }
    return MS::kSuccess;
}

}  // namespace

MStatus AddFloatAttribute(const MObject& node, const MString& name) {
    return Shown(AddAttribute(node, name, *FindAttributeKind(XExtraAttribute::kFloat), false));
}

MStatus CreateExtraAttribute(const XBase& node, const XExtraAttribute& attribute, MString& why) {
    const AttributeKind* const kind = FindAttributeKind(attribute.GetType());
    if (!kind) return MS::kSuccess;
    const MObject host = GetHostObject(&node);
    MPlug plug;
    const MStatus found = FindPlug(host, attribute.GetName(), plug);
    if (!found) {
        why = host.isNull() ? "its node was not built" : "it cannot be added";
        IMPORT_CHECK(host.isNull() ? found : AddPlug(host, attribute, *kind, plug));
    }
    why = found ? "the node's own attribute of that name refuses its value" : "its value is refused";
    if (attribute.IsArray()) return Shown(WriteArray(plug, attribute, *kind));
    TraceValue(attribute);
    return kind->write ? Shown(kind->write(plug, attribute, 0)) : MStatus();
}

}  // namespace YRT::Importer
