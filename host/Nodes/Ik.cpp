// The nodes of inverse kinematics. They hold their settings, and no chain is solved.

#include <limits>

#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

const NodeTypes kIkTypes{
    {.name = "ikHandle",
     .base = "transform",
     .fn = MFn::kIkHandle,
     .attributes = {Message("startJoint", "hsj"), Message("endEffector", "hee"), Message("ikSolver", "hsv"),
                    Enum("stickiness", "sti"), Int("priority", "pri", 1), Double("weight", "hw", 1),
                    Double("poWeight", "pow", 1), Xyz(Kind::kDouble, "poleVector", "pv", {0, 0, 1}).Keyable(),
                    Angle("twist", "twi").Keyable()}},
    {.name = "ikEffector",
     .base = "transform",
     .fn = MFn::kIkEffector,
     .attributes = {Message("handlePath", "hp").Array()},
     .stem = "effector"},
    {.name = "ikSolver",
     .fn = MFn::kIkSolver,
     .abstract = true,
     .attributes = {Int("maxIterations", "mxi", std::numeric_limits<int>::max()),
                    Double("tolerance", "tol", 1e-5)}},
    {.name = "ikSCsolver", .base = "ikSolver", .fn = MFn::kSCsolver},
    {.name = "ikRPsolver", .base = "ikSolver", .fn = MFn::kRPlaneSolver},
    {.name = "ikSplineSolver", .base = "ikSolver", .fn = MFn::kSplineSolver},
};

}  // namespace
}  // namespace host
