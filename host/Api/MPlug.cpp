// The structure and connections of a plug. Its values are in MPlugValues.cpp.

#include <maya/MPlug.h>
#include <maya/MPlugArray.h>

#include "host/Api/Call.h"
#include "host/Graph/Connections.h"

using namespace host;

bool MPlug::isNull(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return node_.isNull(); });
}

MObject MPlug::node(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToObject(*PlugOf(*this).node); });
}

MObject MPlug::attribute(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToObject(*PlugOf(*this).attribute); });
}

MString MPlug::name(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToMString(PlugOf(*this).Name()); });
}

MString MPlug::info(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToMString(PlugOf(*this).Name()); });
}

// No attribute here has an alias, or an index that may be left out.
MString MPlug::partialName(bool includeNodeName, bool /*includeNonMandatoryIndices*/,
                           bool includeInstancedIndices, bool /*useAlias*/, bool useFullAttributePath,
                           bool useLongNames, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] {
        const Plug plug = PlugOf(*this);
        const std::string name =
            plug.PartialName({useLongNames, useFullAttributePath, includeInstancedIndices});
        return ToMString(includeNodeName ? DagPath{plug.node}.PartialName() + "." + name : name);
    });
}

bool MPlug::isKeyable(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return PlugOf(*this).attribute->row.keyable; });
}

bool MPlug::isCompound(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return PlugOf(*this).IsCompound(); });
}

unsigned int MPlug::numChildren(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] {
        const Plug plug = PlugOf(*this);
        if (!plug.IsCompound()) throw Error(plug.Name() + " has no children", MS::kFailure);
        return static_cast<unsigned>(plug.ChildCount());
    });
}

MPlug MPlug::child(unsigned int index, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToPlug(PlugOf(*this).Child(index)); });
}

bool MPlug::isChild(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return PlugOf(*this).attribute->Parent() != nullptr; });
}

MPlug MPlug::parent(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToPlug(PlugOf(*this).Parent()); });
}

bool MPlug::isArray(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return PlugOf(*this).IsArray(); });
}

bool MPlug::isElement(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return PlugOf(*this).IsElement(); });
}

unsigned int MPlug::logicalIndex(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] {
        const Plug plug = PlugOf(*this);
        if (!plug.IsElement()) throw Error(plug.Name() + " is no element of an array", MS::kFailure);
        return static_cast<unsigned>(plug.Index());
    });
}

unsigned int MPlug::numElements(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return static_cast<unsigned>(PlugOf(*this).Elements().size()); });
}

MStatus MPlug::setNumElements(unsigned int count) {
    return Attempt(HOST_CALL, [&] {
        const Plug array = PlugOf(*this);
        array.Element(count);  // Refuses what is no array, also when there is nothing to create.
        for (unsigned i = 0; i < count; ++i) array.Element(i).Materialize();
    });
}

MPlug MPlug::elementByLogicalIndex(unsigned int index, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] {
        const Plug element = PlugOf(*this).Element(index);
        element.Materialize();
        return ToPlug(element);
    });
}

MPlug MPlug::elementByPhysicalIndex(unsigned int index, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] {
        const Plug array = PlugOf(*this);
        CheckIndex(index, array.Elements().size());
        return ToPlug(array.Element(array.Elements()[index]));
    });
}

bool MPlug::isConnected(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] {
        const Plug plug = PlugOf(*this);
        return Links(*plug.node).contains(plug.Key());
    });
}

bool MPlug::isLocked(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return IsLocked(PlugOf(*this)); });
}

MStatus MPlug::setLocked(bool locked) {
    return Attempt(HOST_CALL, [&] { SetLocked(PlugOf(*this), locked); });
}

bool MPlug::connectedTo(MPlugArray& plugs, bool asDst, bool asSrc, MStatus* status) const {
    const MPlug self = *this;  // This plug may be an item of the array.
    plugs.clear();
    return Answer(HOST_CALL, status, [&] {
        const Plug plug = PlugOf(self);
        if (const Plug source = Source(plug); source && asDst) plugs.append(ToPlug(source));
        if (asSrc) {
            for (const Plug& destination : Destinations(plug)) plugs.append(ToPlug(destination));
        }
        return plugs.length() > 0;
    });
}
