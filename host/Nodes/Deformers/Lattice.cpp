#include "host/Nodes/Deformers/Lattice.h"

#include <algorithm>

#include "host/Graph/Connections.h"
#include "host/Graph/Error.h"
#include "host/Graph/Evaluate.h"
#include "host/Nodes/Geometry.h"
#include "host/Nodes/Placement.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

void CheckDivisions(const Divisions& divisions) {
    constexpr int kMostPoints = 64 * 64 * 64;
    const auto [s, t, u] = divisions;
    if (std::min({s, t, u}) >= 2 && static_cast<double>(s) * t * u <= kMostPoints) return;
    throw Error("Expected at least 2 divisions on each axis and at most " + std::to_string(kMostPoints) +
                " points, found " + std::to_string(s) + " by " + std::to_string(t) + " by " +
                std::to_string(u));
}

int CountLatticePoints(Node& lattice) {
    const auto [s, t, u] = lattice.Bulk<Divisions>();
    return static_cast<int>(s * t * u);
}

MPoint ReadLatticePoint(Node& lattice, int index) {
    return Read<MPoint>(lattice["controlPoints"].Element(index));
}

void WriteLatticePoint(Node& lattice, int index, const MPoint& point) {
    Write(lattice["controlPoints"].Element(index), point);
}

void SpreadPointsEvenly(Node& lattice) {
    const auto [s, t, u] = lattice.Bulk<Divisions>();
    const auto along = [](unsigned step, unsigned count) { return step % count / (count - 1.0) - 0.5; };
    for (unsigned i = 0; i < s * t * u; ++i)
        WriteLatticePoint(lattice, static_cast<int>(i), {along(i, s), along(i / s, t), along(i / s / t, u)});
}

template <unsigned Divisions::*kAxis>
Value DivisionsOutput(const Plug& plug, double) {
    return static_cast<double>(plug.node->Bulk<Divisions>().*kAxis);
}

MBoundingBox UnitCubeBounds(Node&) { return {{-0.5, -0.5, -0.5}, {0.5, 0.5, 0.5}}; }

Node& ShapeFeeding(Node& ffd, const char* attribute, MFn::Type kind) {
    const Plug source = Source(ffd[attribute]);
    if (source && source.node->HasFn(kind)) return *source.node;
    throw Error("Expected a lattice on " + ffd[attribute].Name(), MStatus::kFailure);
}

const GeometryRegistration kLatticeGeometry({MFn::kLattice, MFn::kLatticeComponent, "pt", CountLatticePoints,
                                             ReadLatticePoint, WriteLatticePoint});

const NodeTypes kLatticeTypes{
    {.name = "lattice",
     .base = "controlPoint",
     .fn = MFn::kLattice,
     .attributes = {Short("sDivisions", "sd").Output(DivisionsOutput<&Divisions::s>),
                    Short("tDivisions", "td").Output(DivisionsOutput<&Divisions::t>),
                    Short("uDivisions", "ud").Output(DivisionsOutput<&Divisions::u>),
                    Typed("latticeInput", "li", MFn::kLatticeData),
                    Typed("latticeOutput", "lo", MFn::kLatticeData),
                    Typed("worldLattice", "wl", MFn::kLatticeData).PerInstance()},
     .onCreate = SpreadPointsEvenly},
    {.name = "baseLattice", .base = "shape", .fn = MFn::kBaseLattice, .bounds = UnitCubeBounds},
    {.name = "ffd",
     .base = "weightGeometryFilter",
     .fn = MFn::kFfd,
     .attributes = {Compound("deformedLattice", "dl",
                             {Typed("deformedLatticePoints", "dlp"), Matrix("deformedLatticeMatrix", "dlm")}),
                    Compound("baseLattice", "bl",
                             {Typed("baseLatticePoints", "blp"), Matrix("baseLatticeMatrix", "blm")})}},
};

}  // namespace

Node& CreateFfd(std::string_view name, Divisions divisions, const std::vector<SetMember>& geometry) {
    CheckDivisions(divisions);
    Node& ffd = CreateDeformer("ffd", name, geometry);
    Node& lattice = CreateHelperShape("lattice", ffd.Name() + "Lattice");
    lattice.EditBulk<Divisions>() = divisions;
    SpreadPointsEvenly(lattice);
    Connect(lattice["latticeOutput"], ffd["deformedLatticePoints"]);
    Connect(lattice["worldMatrix"], ffd["deformedLatticeMatrix"]);
    Connect(CreateHelperShape("baseLattice", ffd.Name() + "Base")["worldMatrix"], ffd["baseLatticeMatrix"]);
    return ffd;
}

Node& DeformedLatticeOf(Node& ffd) { return ShapeFeeding(ffd, "deformedLatticePoints", MFn::kLattice); }

Node& BaseLatticeOf(Node& ffd) { return ShapeFeeding(ffd, "baseLatticeMatrix", MFn::kBaseLattice); }

void FitBaseLattice(Node& ffd) {
    const MBoundingBox box = DeformedBounds(ffd);
    MMatrix world;
    for (unsigned axis = 0; axis < 3; ++axis) {
        // Flat geometry must not give a matrix without an inverse.
        const double size = box.max()[axis] - box.min()[axis];
        world[axis][axis] = size > 0 ? size : 1;
        world[3][axis] = box.center()[axis];
    }
    SetWorldMatrix(DagPath{&BaseLatticeOf(ffd)}.Parent(), world);
}

void ResetLattice(Node& ffd) {
    Node& lattice = DeformedLatticeOf(ffd);
    SetWorldMatrix(DagPath{&lattice}.Parent(), WorldMatrix({&BaseLatticeOf(ffd)}));
    SpreadPointsEvenly(lattice);
}

}  // namespace host
