#include "exporter/Writers/Geometry.h"

#include <maya/MFnNurbsSurface.h>
#include <maya/MItDependencyGraph.h>
#include <maya/MItGeometry.h>
#include <maya/MObjectArray.h>

#include <algorithm>

#include "exporter/Writers/Deformer.h"
#include "exporter/Writers/ExportScale.h"

namespace YRTExport {
namespace {

bool HasHistoryOfItsOwn(const MObject& node) {
    // The last two as the Maya 2009 API numbers them.
    constexpr MFn::Type kShapes[] = {MFn::kMesh,     MFn::kNurbsSurface, MFn::kLattice,  MFn::kNurbsCurve,
                                     MFn::kParticle, MFn::kSubdiv,       MFn::Type(893), MFn::Type(900)};
    return std::any_of(std::begin(kShapes), std::end(kShapes),
                       [&](MFn::Type kind) { return node.hasFn(kind); });
}

/// `path` ends with the shape whose history is walked.
bool LeadsThroughAnotherShape(const MObjectArray& path) {
    for (unsigned i = 0; i + 1 < path.length(); ++i) {
        if (HasHistoryOfItsOwn(path[i])) return true;
    }
    return false;
}

/// Nearest first.
bool FindUpstreamDeformers(MObject shape, std::vector<MObject>& deformers) {
    MStatus status;
    MItDependencyGraph walk(shape, MFn::kInvalid, MItDependencyGraph::kUpstream,
                            MItDependencyGraph::kBreadthFirst, MItDependencyGraph::kNodeLevel, &status);
    YRT_TRY(status);
    for (; !walk.isDone(); walk.next()) {
        const MObject node = walk.thisNode(&status);
        YRT_TRY(status);
        if (!node.hasFn(MFn::kGeometryFilt) || node.hasFn(MFn::kTweak)) continue;
        MObjectArray path;
        YRT_TRY(walk.getNodePath(path));
        if (!LeadsThroughAnotherShape(path)) deformers.push_back(node);
    }
    return true;
}

/// The plug that supplies the geometry which `node` passes on at `output`; null at the start of a history.
MPlug FindGeometrySource(const MObject& node, const MPlug& output) {
    std::vector<MPlug> inputs;
    if (node.hasFn(MFn::kGeometryFilt)) {
        for (const MPlug& element : Elements(FindPlug(node, "input"))) {
            if (element.logicalIndex() == output.logicalIndex())
                inputs.push_back(ChildNamed(element, "inputGeometry"));
        }
    } else {
        for (const char* name : {"inMesh", "create", "latticeInput", "inputGeometry", "inputPolymesh",
                                 "inputSurface", "inputCurve"})
            inputs.push_back(FindPlug(node, name));
    }
    for (const MPlug& input : inputs) {
        if (const std::vector<MPlug> sources = ConnectedPlugs(input, kSources); !sources.empty())
            return sources.front();
    }
    return {};
}

/// The walk also reaches a deformer through its set, so only the way of the geometry tells the order.
void SortByApplication(const MObject& shape, std::vector<MObject>& deformers) {
    std::reverse(deformers.begin(), deformers.end());
    if (deformers.size() < 2) return;

    NodeMap<std::size_t> stepsFromShape;
    for (MPlug source = FindGeometrySource(shape, {}); !source.isNull();
         source = FindGeometrySource(source.node(), source)) {
        if (!stepsFromShape.emplace(source.node(), stepsFromShape.size()).second) break;
    }
    const auto steps = [&](const MObject& deformer) {
        const auto found = stepsFromShape.find(deformer);
        return found == stepsFromShape.end() ? stepsFromShape.size() : found->second;
    };
    std::stable_sort(deformers.begin(), deformers.end(),
                     [&](const MObject& a, const MObject& b) { return steps(a) > steps(b); });
}

/// A surface is asked for its CVs, so that they match its knots whatever its form.
MStatus GetObjectPoints(MObject shape, MPointArray& points) {
    MStatus status;
    if (shape.apiType() == MFn::kNurbsSurface) {
        const MFnNurbsSurface surface(shape, &status);
        return status ? surface.getCVs(points, MSpace::kObject) : status;
    }
    const MItGeometry geometry(shape, &status);
    return status ? geometry.allPositions(points, MSpace::kObject) : status;
}

}  // namespace

bool WritePoints(XFStream& stream, const MObject& shape) {
    MPointArray points;
    YRT_TRY(GetObjectPoints(shape, points));

    const MFloatVector scale = GetExportScale(shape);
    stream.WriteLine("points ", points.length());
    for (unsigned i = 0; i < points.length(); ++i) {
        const MFloatVector point{MVector(points[i])};
        stream.WriteLine('\t', point.x * scale.x, ' ', point.y * scale.y, ' ', point.z * scale.z);
    }
    return stream.Good();
}

bool WriteDeformerQueue(XFStream& stream, const MObject& shape) {
    std::vector<MObject> deformers;
    YRT_TRY(FindUpstreamDeformers(shape, deformers));
    SortByApplication(shape, deformers);

    std::vector<int> ids;
    std::unordered_set<int> listed;
    for (const MObject& deformer : deformers) {
        // Through a deformer that it shares, the walk also finds those of the other shapes.
        const std::optional<ChunkIdentity> chunk = FindDeformerChunk(deformer, shape);
        if (chunk && listed.insert(chunk->id).second) ids.push_back(chunk->id);
    }
    stream << "\tdeformer_queue " << ids.size();
    for (const int id : ids) stream << ' ' << id;
    return stream.Write("\n").Good();
}

}  // namespace YRTExport
