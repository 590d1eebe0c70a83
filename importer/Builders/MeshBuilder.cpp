#include "importer/Builders/MeshBuilder.h"

#include <YRT/Geometry/Geometry.h>
#include <maya/MColorArray.h>
#include <maya/MFloatArray.h>
#include <maya/MFloatPoint.h>
#include <maya/MFloatPointArray.h>
#include <maya/MVectorArray.h>

#include <numeric>

#include "importer/Builders/Builder.h"
#include "importer/Values.h"

namespace YRT::Importer {
namespace {

constexpr int kNoId = -1;

std::string IndexBelow(const char* what, std::size_t count) {
    return std::string(what) + " indices below " + std::to_string(count);
}

std::string IndexAtCorner(CornerIndices indices, std::size_t corner) {
    return (corner < indices.size() ? std::to_string(indices[corner]) : "none") + " at corner " +
           std::to_string(corner);
}

}  // namespace

MString MeshBuilder::Complaint(const std::string& expected, const std::string& found) const {
    return ("Expected " + expected + ", found " + found + " in mesh " + geometry_.GetName()).c_str();
}

MStatus MeshBuilder::SetFaces(std::span<const std::uint32_t> faceSizes, CornerIndices points) {
    const std::uint64_t numCorners = std::accumulate(faceSizes.begin(), faceSizes.end(), std::uint64_t{0});
    if (numCorners != points.size()) {
        MGlobal::displayError(
            Complaint(std::to_string(numCorners) + " point indices", std::to_string(points.size())));
        return MS::kInvalidParameter;
    }
    for (std::size_t corner = 0; corner < points.size(); ++corner) {
        if (points[corner] >= geometry_.GetNumPoints()) {
            MGlobal::displayError(
                Complaint(IndexBelow("point", geometry_.GetNumPoints()), IndexAtCorner(points, corner)));
            return MS::kInvalidParameter;
        }
    }
    faceSizes_ =
        MIntArray(reinterpret_cast<const int*>(faceSizes.data()), static_cast<unsigned>(faceSizes.size()));
    cornerPoints_ =
        MIntArray(reinterpret_cast<const int*>(points.data()), static_cast<unsigned>(points.size()));
    return MS::kSuccess;
}

MStatus MeshBuilder::Create(const MObject& parent, std::span<const std::uint32_t> faceSizes,
                            CornerIndices points) {
    MyMayaLookup::Attach(geometry_);
    IMPORT_TRY(SetFaces(faceSizes, points));

    MFloatPointArray vertices(geometry_.GetNumPoints());
    unsigned next = 0;
    for (const XVec3& point : geometry_.GetPoints())
        vertices[next++] = MFloatPoint(point.x, point.y, point.z);

    MStatus status;
    const MObject created =
        mesh_.create(static_cast<int>(vertices.length()), static_cast<int>(faceSizes_.length()), vertices,
                     faceSizes_, cornerPoints_, parent, &status);
    return RecordNode(geometry_, mesh_, created, status);
}

MIntArray MeshBuilder::ToIds(CornerIndices indices, std::size_t numValues, const char* what) const {
    MIntArray ids(cornerPoints_.length(), kNoId);
    bool warned = false;
    for (unsigned corner = 0; corner < ids.length(); ++corner) {
        const bool stored = corner < indices.size();
        if (stored && indices[corner] < numValues) {
            ids[corner] = static_cast<int>(indices[corner]);
        } else if (!warned && !(stored && indices[corner] == kUnmappedCorner)) {
            MGlobal::displayWarning(Complaint(IndexBelow(what, numValues), IndexAtCorner(indices, corner)));
            warned = true;
        }
    }
    return ids;
}

MStatus MeshBuilder::SetNormals(std::span<const XVec3> normals, CornerIndices indices) {
    if (normals.empty()) return MS::kSuccess;
    const MIntArray ids = ToIds(indices, normals.size(), "normal");

    MVectorArray directions(ids.length());
    MIntArray faces(ids.length()), vertices(ids.length());
    unsigned count = 0;
    for (unsigned face = 0, corner = 0; face < faceSizes_.length(); ++face) {
        for (const unsigned end = corner + faceSizes_[face]; corner < end; ++corner) {
            if (ids[corner] == kNoId) continue;
            directions[count] = ToVector(normals[ids[corner]]);
            faces[count] = static_cast<int>(face);
            vertices[count++] = cornerPoints_[corner];
        }
    }
    if (count == 0) return MS::kSuccess;
    directions.setLength(count);
    faces.setLength(count);
    vertices.setLength(count);
    return Shown(mesh_.setFaceVertexNormals(directions, faces, vertices, MSpace::kObject));
}

MStatus MeshBuilder::SetUvs(std::span<const XVec2> uvs, CornerIndices indices, const MString* set) {
    MFloatArray us(static_cast<unsigned>(uvs.size())), vs(us.length());
    for (unsigned i = 0; i < us.length(); ++i) {
        us[i] = uvs[i].x;
        vs[i] = uvs[i].y;
    }
    IMPORT_CHECK(mesh_.setUVs(us, vs, set));

    MIntArray ids = ToIds(indices, uvs.size(), "uv");
    MIntArray counts(faceSizes_.length(), 0);
    unsigned kept = 0;
    for (unsigned face = 0, corner = 0; face < faceSizes_.length(); ++face) {
        const unsigned keptBefore = kept;
        bool mapped = true;
        for (const unsigned end = corner + faceSizes_[face]; corner < end; ++corner) {
            mapped = mapped && ids[corner] != kNoId;
            ids[kept++] = ids[corner];
        }
        if (mapped) {
            counts[face] = faceSizes_[face];
        } else {
            kept = keptBefore;
        }
    }
    ids.setLength(kept);
    return Shown(mesh_.assignUVs(counts, ids, set));
}

MStatus MeshBuilder::SetColours(std::span<const XRgba> colours, const MString& set) {
    MColorArray values(static_cast<unsigned>(colours.size()));
    for (unsigned i = 0; i < values.length(); ++i) values[i] = ToColor(colours[i]);
    return mesh_.setColors(values, &set);
}

void MeshBuilder::AssignColours(std::size_t numColours, CornerIndices indices, const MString& set) {
    if (numColours == 0) return;
    MIntArray ids = ToIds(indices, numColours, "colour");
    mesh_.assignColors(ids, &set);
}

}  // namespace YRT::Importer
