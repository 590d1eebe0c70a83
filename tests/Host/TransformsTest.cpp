#include <maya/MFnIkJoint.h>
#include <maya/MFnMatrixData.h>

#include <numbers>

#include "Host/GraphFixture.h"

namespace host {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "which is at " << arg.x << " " << arg.y << " " << arg.z;
    return MVector(arg).isEquivalent(MVector(x, y, z), 1e-9);
}

class Transforms : public GraphFixture {
protected:
    static MPoint Placed(const MPoint& point, const DagPath& path) {
        return point * ToPath(path).inclusiveMatrix();
    }

    Node& node_ = Group("node");
    MFnTransform fn_{ToObject(node_)};
};

// A quarter turn takes (x, y, z) to (x, -z, y) about X, to (z, y, -x) about Y and to (-y, x, z) about Z.
TEST_F(Transforms, RotateInEachOrder) {
    using Matrix = MTransformationMatrix;
    const struct {
        Matrix::RotationOrder order;
        double x, y, z;
    } cases[] = {
        {Matrix::kXYZ, 3, 2, -1}, {Matrix::kYZX, -2, 1, 3}, {Matrix::kZXY, 1, -3, 2},
        {Matrix::kXZY, 2, 1, -3}, {Matrix::kYXZ, -1, 3, 2}, {Matrix::kZYX, 3, -2, 1},
    };
    for (const auto& [order, x, y, z] : cases) {
        Write(node_["rotate"], MVector(kQuarterTurn, kQuarterTurn, kQuarterTurn));
        ASSERT_TRUE(fn_.setRotationOrder(order, false));
        EXPECT_EQ(fn_.rotationOrder(), order);
        EXPECT_THAT(Placed({1, 2, 3}, {&node_}), IsAt(x, y, z)) << order;

        MQuaternion rotation;
        fn_.getRotation(rotation);
        fn_.setRotation(rotation);
        fn_.setRotationOrder(Matrix::kYXZ, true);
        EXPECT_THAT(Placed({1, 2, 3}, {&node_}), IsAt(x, y, z)) << order;
    }
}

TEST_F(Transforms, ApplyPivotsShearAndRotateAxis) {
    const double scale[] = {2, 3, 4}, shear[] = {1, 2, 3};
    fn_.setScalePivot({1, 1, 1}, MSpace::kTransform, false);      // (2, 3, 4) -> (1, 2, 3)
    fn_.setScale(scale);                                          // (2, 6, 12)
    fn_.setShear(shear);                                          // (32, 42, 12), (33, 43, 13)
    fn_.setScalePivotTranslation({1, 0, 0}, MSpace::kTransform);  // (34, 43, 13)
    fn_.setRotatePivot({4, 3, 3}, MSpace::kTransform, false);     // (30, 40, 10)
    fn_.setRotateOrientation({kQuarterTurn, MVector(1, 0, 0)}, MSpace::kObject, false);  // (30, -10, 40)
    fn_.setRotation(MQuaternion(kQuarterTurn, MVector(0, 0, 1)));  // (10, 30, 40), (14, 33, 43)
    fn_.setRotatePivotTranslation({0, 1, 0}, MSpace::kTransform);  // (14, 34, 43)
    fn_.setTranslation({100, 200, 300}, MSpace::kTransform);
    EXPECT_THAT(Placed({2, 3, 4}, {&node_}), IsAt(114, 234, 343));

    fn_.setScalePivot({5, 0, 2}, MSpace::kTransform, true);
    fn_.setRotatePivot({0, 7, 1}, MSpace::kTransform, true);
    fn_.setRotateOrientation({1, MVector(0, 1, 0)}, MSpace::kTransform, true);
    EXPECT_THAT(Placed({2, 3, 4}, {&node_}), IsAt(114, 234, 343));
}

TEST_F(Transforms, JointsAreOrientedAndUndoTheScaleThatReachesInverseScale) {
    MFnIkJoint upper, lower;
    lower.create(upper.create());
    Node& joint = NodeOf(lower);
    Write(NodeOf(upper)["scale"], MVector(2, 4, 8));
    EXPECT_THAT(Read<MVector>(joint["inverseScale"]), IsAt(1, 1, 1)) << "nothing connects it";
    Connect(NodeOf(upper)["scale"], joint["inverseScale"]);
    Write(joint["scaleX"], 3);                               // (1, 1, 1) -> (3, 1, 1)
    Write(joint["rotateAxisY"], kQuarterTurn);               // (1, 1, -3)
    Write(joint["rotateX"], kQuarterTurn);                   // (1, 3, 1)
    lower.setOrientation({kQuarterTurn, MVector(0, 0, 1)});  // (-3, 1, 1)
    Write(joint["translateX"], 5);                           // Scaled by the parent in either case.
    EXPECT_THAT(Placed({1, 1, 1}, {&joint}), IsAt(7, 1, 1));
    EXPECT_TRUE(lower.transformation().asMatrix().isEquivalent(
        MFnMatrixData(lower.findPlug("matrix").asMObject()).matrix()));

    Write(joint["segmentScaleCompensate"], false);
    EXPECT_THAT(Placed({1, 1, 1}, {&joint}), IsAt(4, 4, 8));

    Write(joint["segmentScaleCompensate"], true);
    Write(node_["scale"], MVector(2, 4, 8));
    AddChild(node_, joint);
    EXPECT_THAT(Placed({1, 1, 1}, {&joint}), IsAt(7, 1, 1)) << "the connection still undoes the scale";
    Disconnect(NodeOf(upper)["scale"], joint["inverseScale"]);
    Write(joint["inverseScale"], MVector::one);
    EXPECT_THAT(Placed({1, 1, 1}, {&joint}), IsAt(4, 4, 8));
}

TEST_F(Transforms, WorldMatricesFollowEveryKindOfChange) {
    Node& child = Group("child", &node_);
    Node& cube = CreateNode("testCube", "cube", &child);
    Node& other = Group("other");
    AddChild(other, cube, true);
    Write(other["tz"], 9);
    EXPECT_THAT(Placed({}, {&cube}), IsAt(0, 0, 0));
    EXPECT_EQ(Read<MMatrix>(cube["worldInverseMatrix[1]"])(3, 2), -9);

    Write(node_["tx"], 1);
    EXPECT_THAT(Placed({}, {&cube}), IsAt(1, 0, 0));
    Connect(PlugNamed("time1.outTime"), child["ty"]);
    SetCurrentTime(2);
    EXPECT_THAT(Placed({}, {&cube}), IsAt(1, 2, 0));
    EXPECT_EQ(Read<MMatrix>(cube["worldMatrix"], 6)(3, 1), 6);
    AddChild(other, node_);
    EXPECT_THAT(Placed({}, {&cube}), IsAt(1, 2, 9));
    EXPECT_THAT(MFnTransform(ToPath({&child})).translation(MSpace::kWorld), IsAt(1, 2, 9));
    Write(child["inheritsTransform"], false);
    EXPECT_THAT(Placed({}, {&cube}), IsAt(0, 2, 0));
    EXPECT_EQ(MDagPath::getAPathTo(MFnDagNode(ToObject(other)).parent(0)).inclusiveMatrix(), MMatrix());
}

TEST_F(Transforms, BoxesHoldTheShapesBelowButNotIntermediateOnes) {
    Node& child = Group("child", &node_);
    CreateNode("testCube", "near", &child);
    Node& far = CreateNode("testCube");
    AddChild(node_, *far.Parents()[0]);
    Write((*far.Parents()[0])["ty"], 50);
    Write(child["tx"], 10);
    Write(node_["sx"], 2);
    EXPECT_THAT(fn_.boundingBox().max(), IsAt(22, 51, 1));
    Write(far["intermediateObject"], true);
    EXPECT_THAT(fn_.boundingBox().min(), IsAt(18, -1, -1));
    EXPECT_THAT(fn_.boundingBox().max(), IsAt(22, 1, 1));
}

TEST_F(Transforms, LimitsAreAttributes) {
    fn_.setLimit(MFnTransform::kRotateMinY, -2);
    fn_.enableLimit(MFnTransform::kTranslateMaxZ, true);
    EXPECT_EQ(Read<double>(node_["minRotYLimit"]), -2);
    EXPECT_FALSE(fn_.isLimited(MFnTransform::kRotateMinY));
    EXPECT_TRUE(Read<bool>(node_["maxTransZLimitEnable"]));
    EXPECT_EQ(fn_.limitValue(MFnTransform::kScaleMinX), -1);
}

TEST_F(Transforms, MayBeNestedVeryDeeply) {
    constexpr int kDepth = 30'000;
    Node* last = &node_;
    for (int i = 0; i < kDepth; ++i) {
        last = &Group("", last);
        Write((*last)["tx"], 1);
    }
    const MObject cube = ToObject(CreateNode("testCube", "cube", last));
    EXPECT_THAT(Placed({}, {last}), IsAt(kDepth, 0, 0));
    EXPECT_THAT(fn_.boundingBox().max(), IsAt(kDepth + 1, 1, 1));
    DeleteNode(node_);
    EXPECT_TRUE(cube.isNull());
}

}  // namespace
}  // namespace host
