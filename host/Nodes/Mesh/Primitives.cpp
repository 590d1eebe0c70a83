#include "host/Nodes/Mesh/Primitives.h"

#include <maya/MMatrix.h>
#include <maya/MQuaternion.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace host {
namespace {

constexpr int kQuadSize = 4;

float CoordinateAt(Extent extent, int step) {
    return static_cast<float>(extent.size * (double(step) / extent.divisions - 0.5));
}

/// Appends the quads of a grid whose points have `idOf(row * (columns + 1) + column)`.
template <class IdOf>
void AppendQuads(int columns, int rows, IdOf idOf, std::vector<int>& corners) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int low = row * (columns + 1) + column, high = low + columns + 1;
            corners.insert(corners.end(), {idOf(low), idOf(low + 1), idOf(high + 1), idOf(high)});
        }
    }
}

PolyMesh MakeQuadMesh(std::vector<MFloatVector> points, std::vector<int> corners, CornerValues<Uv> uvs) {
    const std::vector<int> faceSizes(corners.size() / kQuadSize, kQuadSize);
    PolyMesh mesh = PolyMesh::Make(std::move(points), faceSizes, std::move(corners)).value();
    static_cast<CornerValues<Uv>&>(mesh.EditUvSets().front()) = std::move(uvs);
    return mesh;
}

struct CubeAxis {
    int index;
    bool reversed;
};

struct CubeSide {
    CubeAxis across, up, inward;
    Uv origin;
};

constexpr CubeAxis kPlusX{0, false}, kMinusX{0, true}, kPlusY{1, false}, kMinusY{1, true}, kPlusZ{2, false},
    kMinusZ{2, true};
constexpr float kCubeSideUvSize = 0.25f;
constexpr CubeSide kCubeSides[] = {
    {kPlusX, kPlusY, kMinusZ, {0.375f, 0}},       // front
    {kPlusX, kMinusZ, kMinusY, {0.375f, 0.25f}},  // top
    {kPlusX, kMinusY, kPlusZ, {0.375f, 0.5f}},    // back
    {kPlusX, kPlusZ, kPlusY, {0.375f, 0.75f}},    // bottom
    {kMinusZ, kPlusY, kMinusX, {0.625f, 0}},      // right
    {kPlusZ, kPlusY, kPlusX, {0.125f, 0}},        // left
};

}  // namespace

PolyMesh MakePlane(Extent width, Extent height) {
    std::vector<MFloatVector> points;
    CornerValues<Uv> uvs;
    for (int row = 0; row <= height.divisions; ++row) {
        for (int column = 0; column <= width.divisions; ++column) {
            points.emplace_back(CoordinateAt(width, column), 0, CoordinateAt(height, height.divisions - row));
            uvs.values.push_back(
                {float(column) / float(width.divisions), float(row) / float(height.divisions)});
        }
    }
    AppendQuads(
        width.divisions, height.divisions, [](int id) { return id; }, uvs.ids);
    std::vector<int> corners = uvs.ids;
    return MakeQuadMesh(std::move(points), std::move(corners), std::move(uvs));
}

PolyMesh MakeCube(Extent width, Extent height, Extent depth) {
    const Extent extents[] = {width, height, depth};
    std::vector<MFloatVector> points;
    std::vector<int> corners;
    CornerValues<Uv> uvs;
    // Sides share the points and the uvs along their common edges.
    std::map<std::array<int, 3>, int> pointIds;
    std::map<std::pair<float, float>, int> uvIds;

    for (const CubeSide& side : kCubeSides) {
        const int columns = extents[side.across.index].divisions, rows = extents[side.up.index].divisions;
        std::vector<int> sidePoints, sideUvs;
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                std::array<int, 3> steps{};
                for (const auto& [axis, step] :
                     {std::pair(side.across, column), {side.up, row}, {side.inward, 0}}) {
                    steps[axis.index] = axis.reversed ? extents[axis.index].divisions - step : step;
                }
                const auto [point, isNewPoint] = pointIds.try_emplace(steps, static_cast<int>(points.size()));
                if (isNewPoint) {
                    points.emplace_back(CoordinateAt(width, steps[0]), CoordinateAt(height, steps[1]),
                                        CoordinateAt(depth, steps[2]));
                }
                sidePoints.push_back(point->second);

                const Uv place{side.origin.u + kCubeSideUvSize * float(column) / float(columns),
                               side.origin.v + kCubeSideUvSize * float(row) / float(rows)};
                const auto [uv, isNewUv] =
                    uvIds.try_emplace({place.u, place.v}, static_cast<int>(uvs.values.size()));
                if (isNewUv) uvs.values.push_back(place);
                sideUvs.push_back(uv->second);
            }
        }
        AppendQuads(
            columns, rows, [&](int i) { return sidePoints[i]; }, corners);
        AppendQuads(
            columns, rows, [&](int i) { return sideUvs[i]; }, uvs.ids);
    }
    PolyMesh mesh = MakeQuadMesh(std::move(points), std::move(corners), std::move(uvs));
    mesh.SetHardEdges(true);
    return mesh;
}

void TurnUpTo(PolyMesh& mesh, const MVector& axis) {
    const MVector up(0, 1, 0), to = axis.normal();
    if (axis.length() == 0 || to.isEquivalent(up)) return;
    // Opposite to up, any axis across it makes the half turn.
    const MVector across = to.isEquivalent(-up) ? MVector(1, 0, 0) : (up ^ to).normal();
    const double angle = std::acos(std::clamp(up * to, -1.0, 1.0));
    const MMatrix turn = MQuaternion(angle, across).asMatrix();
    for (int vertex = 0; vertex < static_cast<int>(mesh.Points().size()); ++vertex) {
        const MFloatVector& point = mesh.Points()[vertex];
        const MVector turned = MVector(point.x, point.y, point.z) * turn;
        mesh.SetPoint(vertex, MFloatVector(static_cast<float>(turned.x), static_cast<float>(turned.y),
                                           static_cast<float>(turned.z)));
    }
}

}  // namespace host
