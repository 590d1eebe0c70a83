// The node types that the tests of the graph build their scenes from.

#include "Host/GraphFixture.h"

#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

Value InputPlusOne(const Plug& plug, double time) { return Read<double>((*plug.node)["input"], time) + 1; }

const NodeTypes kGraphTestTypes{
    {.name = "testAdder",
     .fn = MFn::kPluginDependNode,
     .attributes = {Double("input", "i"), Double("output", "o").Output(InputPlusOne), Int("count", "n", 7),
                    String("label", "l"), Color("color", "c", {0.5, 0.25, 1}),
                    Compound("target", "tg",
                             {Double("targetWeight", "tw", 1), Float("samples", "sm").Array()})
                        .Array()}},
    {.name = "testCube",
     .base = "shape",
     .fn = MFn::kPluginShape,
     .bounds = [](Node&) { return MBoundingBox(MPoint(-1, -1, -1), MPoint(1, 1, 1)); }},
};

}  // namespace
}  // namespace host
