// The function sets of deformers.

#include <maya/MFnBlendShapeDeformer.h>
#include <maya/MFnLattice.h>
#include <maya/MFnLatticeDeformer.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MFnWeightGeometryFilter.h>
#include <maya/MFnWireDeformer.h>

#include "host/Api/Call.h"
#include "host/Api/Shapes.h"
#include "host/Graph/Connections.h"
#include "host/Nodes/Deformers/BlendShape.h"
#include "host/Nodes/Deformers/Lattice.h"
#include "host/Nodes/Deformers/Skin.h"
#include "host/Nodes/Deformers/Wire.h"

using namespace host;

namespace {

void FillWithNodes(MObjectArray& objects, const std::vector<Node*>& nodes) {
    objects.clear();
    for (const Node* node : nodes) objects.append(ToObject(*node));
}

/// The one shape that a shape or its transform means.
SetMember SoleDeformableShape(const SetMember& geometry) {
    const std::vector<SetMember> shapes = DeformableShapes({geometry});
    if (shapes.size() != 1) throw Error("Expected one shape below " + geometry.path.PartialName());
    return shapes.front();
}

DagPath BlendShapePathOf(const MObject& object) { return SoleDeformableShape({{&NodeOf(object)}}).path; }

}  // namespace

MStatus MFnGeometryFilter::getOutputGeometry(MObjectArray& shapes) const {
    return Attempt(HOST_CALL, [&] { FillWithNodes(shapes, OutputShapesOf(NodeOf(*this))); });
}

MObject MFnGeometryFilter::deformerSet(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToObject(DeformerSetOf(NodeOf(*this))); });
}

MStatus MFnWeightGeometryFilter::getWeights(const MDagPath& path, const MObject& components,
                                            MFloatArray& weights) const {
    return Attempt(HOST_CALL, [&] {
        Node& deformer = NodeOf(*this);
        const SetMember geometry = SoleDeformableShape(MemberOf(path, components));
        const int index = GeometryIndexOf(deformer, *geometry.path.node);
        const Plug row = deformer["weightList"].Element(index).Child("weights");
        weights.clear();
        for (const int point : PointIndicesOf(geometry)) weights.append(Read<float>(row.Element(point)));
    });
}

unsigned int MFnSkinCluster::influenceObjects(MDagPathArray& paths, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] {
        paths.clear();
        for (const Influence& influence : InfluencesOf(NodeOf(*this))) paths.append(ToPath(influence.path));
        return paths.length();
    });
}

MStatus MFnSkinCluster::getWeights(const MDagPath& path, const MObject& components, MDoubleArray& weights,
                                   unsigned int& influenceCount) const {
    return Attempt(HOST_CALL, [&] {
        Items(weights) = SkinWeightsOf(NodeOf(*this), SoleDeformableShape(MemberOf(path, components)));
        influenceCount = static_cast<unsigned>(InfluencesOf(NodeOf(*this)).size());
    });
}

MObject MFnBlendShapeDeformer::create(const MObjectArray& baseObjects, Origin origin,
                                      HistoryLocation location, MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        if (baseObjects.length() == 0) throw Error("Expected a base object, found none");
        std::vector<SetMember> bases;
        for (unsigned i = 0; i < baseObjects.length(); ++i) bases.push_back({{&NodeOf(baseObjects[i])}});
        Node& node = CreateDeformer("blendShape", {}, bases,
                                    location == kFrontOfChain ? ChainPlace::kFirst : ChainPlace::kLast);
        Write(node["origin"], origin == kLocalOrigin);
        return AttachNew(*this, Access::Pointer(ToObject(node)));
    });
}

MStatus MFnBlendShapeDeformer::getBaseObjects(MObjectArray& objects) const {
    return Attempt(HOST_CALL, [&] { FillWithNodes(objects, OutputShapesOf(NodeOf(*this))); });
}

MStatus MFnBlendShapeDeformer::addTarget(const MObject& baseObject, int weightIndex, const MObject& target,
                                         double fullWeight) {
    return Attempt(HOST_CALL, [&] {
        AddBlendTarget(NodeOf(*this), *BlendShapePathOf(baseObject).node, weightIndex,
                       BlendShapePathOf(target), fullWeight);
    });
}

MStatus MFnBlendShapeDeformer::getTargets(const MObject& baseObject, int weightIndex,
                                          MObjectArray& targets) const {
    return Attempt(HOST_CALL, [&] {
        FillWithNodes(targets,
                      BlendTargetsOf(NodeOf(*this), *BlendShapePathOf(baseObject).node, weightIndex));
    });
}

MStatus MFnBlendShapeDeformer::weightIndexList(MIntArray& indices) const {
    return Attempt(HOST_CALL, [&] { Items(indices) = NodeOf(*this)["weight"].Elements(); });
}

float MFnBlendShapeDeformer::weight(unsigned int index, MStatus* status) const {
    return Answer(HOST_CALL, status,
                  [&] { return ReadForApi<float>(NodeOf(*this)["weight"].Element(index)); });
}

MStatus MFnBlendShapeDeformer::setWeight(unsigned int index, float weight) {
    return Attempt(HOST_CALL, [&] { Write(NodeOf(*this)["weight"].Element(index), weight); });
}

MStatus MFnLattice::getDivisions(unsigned int& s, unsigned int& t, unsigned int& u) const {
    return Attempt(HOST_CALL, [&] {
        const Divisions& divisions = NodeOf(*this).Bulk<Divisions>();
        s = divisions.s;
        t = divisions.t;
        u = divisions.u;
    });
}

MObject MFnLatticeDeformer::create(unsigned int s, unsigned int t, unsigned int u, MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        return AttachNew(*this, Access::Pointer(ToObject(CreateFfd({}, {s, t, u}, {}))));
    });
}

MStatus MFnLatticeDeformer::addGeometry(const MObject& object) {
    return Attempt(HOST_CALL, [&] { AddGeometry(NodeOf(*this), {{{&NodeOf(object)}}}); });
}

MStatus MFnLatticeDeformer::getAffectedGeometry(MObjectArray& objects) const {
    return Attempt(HOST_CALL, [&] { FillWithNodes(objects, OutputShapesOf(NodeOf(*this))); });
}

MStatus MFnLatticeDeformer::resetLattice(bool centerLattice) {
    return Attempt(HOST_CALL, [&] {
        if (centerLattice) FitBaseLattice(NodeOf(*this));
        ResetLattice(NodeOf(*this));
    });
}

MObject MFnLatticeDeformer::deformLattice(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToObject(DeformedLatticeOf(NodeOf(*this))); });
}

MObject MFnLatticeDeformer::baseLattice(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToObject(BaseLatticeOf(NodeOf(*this))); });
}

MObject MFnWireDeformer::create(MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        return AttachNew(*this, Access::Pointer(ToObject(CreateDeformer("wire", {}, {}))));
    });
}

MStatus MFnWireDeformer::addGeometry(const MObject& object) {
    return Attempt(HOST_CALL, [&] { AddGeometry(NodeOf(*this), {{{&NodeOf(object)}}}); });
}

MStatus MFnWireDeformer::getAffectedGeometry(MObjectArray& objects) const {
    return Attempt(HOST_CALL, [&] { FillWithNodes(objects, OutputShapesOf(NodeOf(*this))); });
}

MStatus MFnWireDeformer::addWire(const MObject& curve) {
    return Attempt(HOST_CALL, [&] { AddWire(NodeOf(*this), WireCurveOf({&NodeOf(curve)})); });
}

unsigned int MFnWireDeformer::numWires(MStatus* status) const {
    return Answer(HOST_CALL, status,
                  [&] { return static_cast<unsigned>(NodeOf(*this)["deformedWire"].Elements().size()); });
}

MObject MFnWireDeformer::wire(unsigned int index, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] {
        const Plug curve = Source(PlugOfWire(NodeOf(*this), "deformedWire", index));
        return curve ? ToObject(*curve.node) : MObject();
    });
}

float MFnWireDeformer::wireDropOffDistance(unsigned int index, MStatus* status) const {
    return Answer(HOST_CALL, status,
                  [&] { return ReadForApi<float>(PlugOfWire(NodeOf(*this), "dropoffDistance", index)); });
}

MStatus MFnWireDeformer::setWireDropOffDistance(unsigned int index, float distance) {
    return Attempt(HOST_CALL, [&] { Write(PlugOfWire(NodeOf(*this), "dropoffDistance", index), distance); });
}

float MFnWireDeformer::wireScale(unsigned int index, MStatus* status) const {
    return Answer(HOST_CALL, status,
                  [&] { return ReadForApi<float>(PlugOfWire(NodeOf(*this), "scale", index)); });
}

MStatus MFnWireDeformer::setWireScale(unsigned int index, float scale) {
    return Attempt(HOST_CALL, [&] { Write(PlugOfWire(NodeOf(*this), "scale", index), scale); });
}

HOST_PROPERTY(MFnWireDeformer, float, rotation, setRotation, "rotation")
HOST_PROPERTY(MFnWireDeformer, float, localIntensity, setLocalIntensity, "localInfluence")
HOST_PROPERTY(MFnWireDeformer, float, crossingEffect, setCrossingEffect, "crossingEffect")
