// The uv sets and colour sets of MFnMesh.

#include <maya/MFnMesh.h>
#include <maya/MObjectArray.h>

#include <algorithm>

#include "host/Api/Call.h"
#include "host/Api/Shapes.h"
#include "host/Api/Values.h"
#include "host/Nodes/Mesh/MeshNode.h"
#include "host/Nodes/Mesh/UvLinks.h"

using namespace host;

namespace {

const UvSet& UvSetOf(const MFnMesh& functionSet, const MString* name) {
    const PolyMesh& mesh = MeshOf(NodeOf(functionSet));
    return mesh.UvSets()[UvSetIndex(mesh, SetNameOf(name))];
}

UvSet& EditUvSet(MFnMesh& functionSet, const MString* name) {
    PolyMesh& mesh = EditMesh(NodeOf(functionSet));
    return mesh.EditUvSets()[UvSetIndex(mesh, SetNameOf(name))];
}

const ColorSet& ColorSetOf(const MFnMesh& functionSet, const MString* name) {
    const PolyMesh& mesh = MeshOf(NodeOf(functionSet));
    return mesh.colorSets[ColorSetIndex(mesh, SetNameOf(name))];
}

ColorSet& EditColorSet(MFnMesh& functionSet, const MString* name) {
    PolyMesh& mesh = EditMesh(NodeOf(functionSet));
    return mesh.colorSets[ColorSetIndex(mesh, SetNameOf(name))];
}

template <class MeshSet>
void GetSetNames(const std::vector<MeshSet>& sets, MStringArray& names) {
    names.clear();
    for (const MeshSet& set : sets) names.append(ToMString(set.name));
}

/// A set never shrinks, so the ids that were assigned stay valid.
void CheckNotFewer(size_t given, size_t present) {
    if (given < present)
        throw Error("Expected at least " + std::to_string(present) + " values, found " +
                    std::to_string(given));
}

/// One id for each corner of the mesh.
std::vector<int> SpreadUvIds(const PolyMesh& mesh, const MIntArray& uvCounts, const MIntArray& uvIds,
                             size_t numUvs) {
    if (MInt64(uvCounts.length()) != mesh.NumFaces()) throw Error("Expected a uv count for each face");
    std::vector<int> ids(mesh.NumCorners(), kUnmapped);
    unsigned next = 0;
    for (int face = 0; face < mesh.NumFaces(); ++face) {
        if (uvCounts[face] != 0 && uvCounts[face] != mesh.FaceSize(face))
            throw Error("Expected uvs for all corners of a face, or none");
        for (int corner = 0; corner < uvCounts[face]; ++corner, ++next) {
            CheckIndex(next, uvIds.length());
            CheckIndex(uvIds[next], numUvs);
            ids[mesh.FirstCorner(face) + corner] = uvIds[next];
        }
    }
    if (next != uvIds.length()) throw Error("There are more uv ids than the counts call for");
    return ids;
}

/// The host makes a set at once and for every instance; it does not pretend to queue or split it.
void RefuseDeferredSet(const MDGModifier* modifier, const MIntArray* instances) {
    if (modifier) throw Error("Sets are made at once, not through a modifier", MS::kNotImplemented);
    if (instances) throw Error("Sets are shared by every instance", MS::kNotImplemented);
}

}  // namespace

int MFnMesh::numUVSets(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return static_cast<int>(MeshOf(NodeOf(*this)).UvSets().size()); });
}

MStatus MFnMesh::getUVSetNames(MStringArray& names) const {
    return Attempt(HOST_CALL, [&] { GetSetNames(MeshOf(NodeOf(*this)).UvSets(), names); });
}

MStatus MFnMesh::createUVSet(MString& name) {
    return Attempt(HOST_CALL, [&] { name = ToMString(AddUvSet(NodeOf(*this), View(name))); });
}

MString MFnMesh::createUVSetWithName(const MString& name, MDGModifier* modifier, MIntArray* instances,
                                     MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        RefuseDeferredSet(modifier, instances);
        return ToMString(AddUvSet(NodeOf(*this), View(name)));
    });
}

MStatus MFnMesh::renameUVSet(const MString& oldName, const MString& newName) {
    return Attempt(HOST_CALL, [&] {
        const std::vector<UvSet>& sets = MeshOf(NodeOf(*this)).UvSets();
        const bool taken = std::any_of(sets.begin(), sets.end(),
                                       [&](const UvSet& set) { return set.name == View(newName); });
        if (taken || newName.length() == 0) throw Error("Expected a new name for the uv set");
        Node& shape = NodeOf(*this);
        const size_t index = UvSetIndex(MeshOf(shape), View(oldName));
        EditMesh(shape).EditUvSets()[index].name = View(newName);
        // The plug holds the name that the set is known by.
        Write(shape["uvSet"].Element(index).Child("uvSetName"), std::string(View(newName)));
    });
}

int MFnMesh::numUVs(MStatus* status) const { return numUVs(MString(), status); }

int MFnMesh::numUVs(const MString& uvSet, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return static_cast<int>(UvSetOf(*this, &uvSet).values.size()); });
}

MStatus MFnMesh::getUVs(MFloatArray& us, MFloatArray& vs, const MString* uvSet) const {
    return Attempt(HOST_CALL, [&] {
        const std::vector<Uv>& uvs = UvSetOf(*this, uvSet).values;
        Items(us).resize(uvs.size());
        Items(vs).resize(uvs.size());
        for (unsigned i = 0; i < uvs.size(); ++i) {
            us[i] = uvs[i].u;
            vs[i] = uvs[i].v;
        }
    });
}

MStatus MFnMesh::setUVs(const MFloatArray& us, const MFloatArray& vs, const MString* uvSet) {
    return Attempt(HOST_CALL, [&] {
        if (us.length() != vs.length()) throw Error("Expected as many v values as u values");
        std::vector<Uv>& uvs = EditUvSet(*this, uvSet).values;
        CheckNotFewer(us.length(), uvs.size());
        uvs.resize(us.length());
        for (unsigned i = 0; i < us.length(); ++i) uvs[i] = {us[i], vs[i]};
    });
}

MStatus MFnMesh::assignUVs(const MIntArray& uvCounts, const MIntArray& uvIds, const MString* uvSet) {
    return Attempt(HOST_CALL, [&] {
        UvSet& set = EditUvSet(*this, uvSet);
        set.ids = SpreadUvIds(MeshOf(NodeOf(*this)), uvCounts, uvIds, set.values.size());
    });
}

MStatus MFnMesh::getAssignedUVs(MIntArray& uvCounts, MIntArray& uvIds, const MString* uvSet) const {
    return Attempt(HOST_CALL, [&] {
        const PolyMesh& mesh = MeshOf(NodeOf(*this));
        const UvSet& set = UvSetOf(*this, uvSet);
        uvCounts.setLength(mesh.NumFaces());
        for (int face = 0; face < mesh.NumFaces(); ++face)
            uvCounts[face] = set.IdAt(mesh.FirstCorner(face)) == kUnmapped ? 0 : mesh.FaceSize(face);
        Items(uvIds) = set.ids;
        std::erase(Items(uvIds), kUnmapped);
    });
}

MStatus MFnMesh::getAssociatedUVSetTextures(const MString& uvSet, MObjectArray& textures) const {
    return Attempt(HOST_CALL, [&] {
        Node& shape = NodeOf(*this);
        const size_t index = UvSetIndex(MeshOf(shape), View(uvSet));
        // Attached to a path it answers for that instance, else for all.
        const unsigned first = Access::Instance(*this),
                       end = Access::HasPath(*this) ? first + 1 : shape.InstanceCount();
        std::vector<Node*> groups;
        for (unsigned instance = first; instance < end; ++instance) {
            for (Node* group : ShadingGroupsOf({&shape, instance})) groups.push_back(group);
        }
        textures.clear();
        for (const Node* texture : TexturesOfUvSet(shape, index, groups)) textures.append(ToObject(*texture));
    });
}

int MFnMesh::numColorSets(MStatus* status) const {
    return Answer(HOST_CALL, status,
                  [&] { return static_cast<int>(MeshOf(NodeOf(*this)).colorSets.size()); });
}

MStatus MFnMesh::getColorSetNames(MStringArray& names) const {
    return Attempt(HOST_CALL, [&] { GetSetNames(MeshOf(NodeOf(*this)).colorSets, names); });
}

MStatus MFnMesh::createColorSet(MString& name) {
    return Attempt(HOST_CALL, [&] { name = ToMString(AddColorSet(NodeOf(*this), View(name))); });
}

MString MFnMesh::createColorSetWithName(const MString& name, MDGModifier* modifier, MIntArray* instances,
                                        MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        RefuseDeferredSet(modifier, instances);
        return ToMString(AddColorSet(NodeOf(*this), View(name)));
    });
}

MString MFnMesh::currentColorSetName(int, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToMString(ColorSetOf(*this, nullptr).name); });
}

MStatus MFnMesh::setCurrentColorSetName(const MString& name) {
    return Attempt(HOST_CALL, [&] {
        PolyMesh& mesh = EditMesh(NodeOf(*this));
        mesh.currentColorSet = ColorSetIndex(mesh, View(name));
    });
}

int MFnMesh::numColors(const MString& colorSet, MStatus* status) const {
    return Answer(HOST_CALL, status,
                  [&] { return static_cast<int>(ColorSetOf(*this, &colorSet).values.size()); });
}

MStatus MFnMesh::getColors(MColorArray& colors, const MString* colorSet) const {
    return Attempt(HOST_CALL, [&] { Items(colors) = ColorSetOf(*this, colorSet).values; });
}

MStatus MFnMesh::setColors(const MColorArray& colors, const MString* colorSet) {
    return Attempt(HOST_CALL, [&] {
        ColorSet& set = EditColorSet(*this, colorSet);
        CheckNotFewer(colors.length(), set.values.size());
        set.values = Items(colors);
    });
}

MStatus MFnMesh::assignColors(const MIntArray& colorIds, const MString* colorSet) {
    return Attempt(HOST_CALL, [&] {
        if (MInt64(colorIds.length()) != MeshOf(NodeOf(*this)).NumCorners())
            throw Error("Expected a colour id for each corner");
        ColorSet& set = EditColorSet(*this, colorSet);
        for (const int id : Items(colorIds)) {
            if (id != kUnmapped) CheckIndex(id, set.values.size());
        }
        set.ids = Items(colorIds);
    });
}
