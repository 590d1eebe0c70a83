// The plug-ins must compile against Maya's own headers too, so the host declares what Maya declares and
// refuses what Maya refuses. Every check here is made by the compiler: a shape that drifts from Maya's
// breaks the build of the tests.

#include <maya/MDoubleArray.h>
#include <maya/MFloatArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnNumericData.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MFnPlugin.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MItDependencyGraph.h>
#include <maya/MItGeometry.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MPlug.h>

#include <type_traits>
#include <utility>

namespace {

// A skin cluster gives its weights as doubles; there is no single-precision form.
template <class Weights>
constexpr bool kSkinFills = requires(const MFnSkinCluster& skin, const MDagPath& path, const MObject& points,
                                     Weights& weights, unsigned int& count) {
    skin.getWeights(path, points, weights, count);
};
static_assert(kSkinFills<MDoubleArray>);
static_assert(!kSkinFills<MFloatArray>);

// The texts of a file translator are not constant in the oldest form, so only writable buffers suit both.
template <class Pixmap, class Script, class Options>
constexpr bool kTranslatorTakes = requires(MFnPlugin& plugin, Pixmap pixmap, Script script, Options options) {
    plugin.registerFileTranslator(MString(), pixmap, MCreatorFunction{}, script, options, false);
};
using Text = char*;
using ConstantText = const char*;
using Literal = decltype("none");
static_assert(kTranslatorTakes<Text, Text, Text>);
static_assert(!kTranslatorTakes<ConstantText, Text, Text>);
static_assert(!kTranslatorTakes<Literal, Text, Text>);
static_assert(!kTranslatorTakes<Text, ConstantText, Text>);
static_assert(!kTranslatorTakes<Text, Text, ConstantText>);
static_assert(requires(MFnPlugin & plugin, char* pixmap) {
    plugin.registerFileTranslator(MString(), pixmap, MCreatorFunction{});
});

// The objects that these walks and edits take are non-constant references: neither a constant nor a
// temporary binds to them.
static_assert(std::is_constructible_v<MItGeometry, MObject&>);
static_assert(!std::is_constructible_v<MItGeometry, const MObject&>);
static_assert(!std::is_constructible_v<MItGeometry, MObject>);
static_assert(std::is_constructible_v<MItGeometry, const MDagPath&>);
static_assert(std::is_constructible_v<MItGeometry, const MDagPath&, MObject&>);
static_assert(!std::is_constructible_v<MItGeometry, const MDagPath&, const MObject&>);
static_assert(std::is_constructible_v<MItDependencyGraph, MObject&>);
static_assert(!std::is_constructible_v<MItDependencyGraph, const MObject&>);
static_assert(std::is_constructible_v<MItMeshPolygon, const MObject&>);
static_assert(std::is_constructible_v<MItMeshPolygon, const MDagPath&, MObject&>);
static_assert(!std::is_constructible_v<MItMeshPolygon, const MDagPath&, const MObject&>);

template <class Child>
constexpr bool kAddsChild = requires(MFnDagNode& parent) {
    parent.addChild(std::declval<Child>());
};
static_assert(kAddsChild<MObject&>);
static_assert(!kAddsChild<const MObject&>);
static_assert(!kAddsChild<MObject>);

template <class Data>
constexpr bool kPlugTakesData = requires(MPlug& plug) {
    plug.setValue(std::declval<Data>());
};
static_assert(kPlugTakesData<MObject&>);
static_assert(!kPlugTakesData<const MObject&>);
static_assert(!kPlugTakesData<MObject>);

template <class Parent>
constexpr bool kCurveTakesParent = requires(MFnNurbsCurve& curve) {
    curve.create(MPointArray(), MDoubleArray(), 1, MFnNurbsCurve::kOpen, false, false,
                 std::declval<Parent>());
};
static_assert(kCurveTakesParent<MObject&>);
static_assert(!kCurveTakesParent<const MObject&>);

// The oldest form takes the evaluation context by non-constant reference, so a temporary one is refused.
template <class Context>
constexpr bool kPlugReadsIn = requires(const MPlug& plug, double& value) {
    plug.getValue(value, std::declval<Context>());
    plug.asDouble(std::declval<Context>());
};
static_assert(kPlugReadsIn<MDGContext&>);
static_assert(!kPlugReadsIn<MDGContext>);
static_assert(requires(const MPlug& plug, double& value) {
    plug.getValue(value);
    plug.asDouble();
});

// Iterators whose questions change nothing in the host still move Maya's internal cursor, so a constant
// iterator cannot ask them.
template <class Iterator>
constexpr bool kConstantIteratorAnswers = requires(const Iterator& walk) {
    walk.isDone();
};
static_assert(kConstantIteratorAnswers<MItGeometry>);
static_assert(!kConstantIteratorAnswers<MItDependencyGraph>);
static_assert(!kConstantIteratorAnswers<MItMeshPolygon>);

// Type names in Maya's order, with the long names as the values and the int names as their aliases.
static_assert(MFnData::kInvalid == 0 && MFnData::kNumeric < MFnData::kPlugin &&
              MFnData::kPlugin < MFnData::kPluginGeometry && MFnData::kPluginGeometry < MFnData::kString &&
              MFnData::kString < MFnData::kMatrix && MFnData::kMatrix < MFnData::kStringArray &&
              MFnData::kStringArray < MFnData::kDoubleArray && MFnData::kSubdSurface < MFnData::kAny &&
              MFnData::kAny + 1 == MFnData::kLast);
static_assert(MFnNumericData::kInvalid == 0 && MFnNumericData::kBoolean == 1 && MFnNumericData::kByte == 2 &&
              MFnNumericData::kChar == 3 && MFnNumericData::kShort == 4 && MFnNumericData::kLong == 7 &&
              MFnNumericData::kInt == MFnNumericData::kLong &&
              MFnNumericData::k2Int == MFnNumericData::k2Long &&
              MFnNumericData::k3Int == MFnNumericData::k3Long &&
              MFnNumericData::k3Long < MFnNumericData::kFloat &&
              MFnNumericData::k3Double < MFnNumericData::k4Double &&
              MFnNumericData::k4Double < MFnNumericData::kAddr &&
              MFnNumericData::kAddr + 1 == MFnNumericData::kLast);

}  // namespace
