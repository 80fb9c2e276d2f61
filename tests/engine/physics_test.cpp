/*
 * Places colliders in a bare engine and checks what rays, sphere casts and triggers report. The
 * queries are asked without stepping a frame, so they must read each collider's present transform,
 * while the trigger test has to step the engine for its body to move. ContactTracer writes the
 * callbacks into the fixture's trace, where their order can be compared.
 */
#include "engine/physics/physics.h"

#include "engine/engine_test.h"

namespace spinwright {
namespace {

using testing::ElementsAre;

class PhysicsTest : public EngineTest {
protected:
    template <class T, class... Args>
    static T& Place(const std::string& name, Vec3 position, Args... args) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(position);
        return object.Add<T>(args...);
    }

    // A square of side 20 that faces up.
    static MeshCollider& PlaceFloor() {
        auto& floor = Place<MeshCollider>("floor", {0, 0, 0});
        // The order of the corners decides which side is solid: (b - a) x (c - a) points to +y for
        // both triangles. Reversed, the floor would face down and the rays from above would miss
        // it.
        floor.SetMesh({{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}}, {0, 1, 2, 0, 2, 3});
        return floor;
    }

    static std::vector<std::string> Names(const std::vector<Physics::Hit>& hits) {
        std::vector<std::string> names;
        for (const auto& hit : hits) names.push_back(hit.Object().Name());
        return names;
    }
};

class ContactTracer : public Component {
public:
    explicit ContactTracer(std::vector<std::string>& trace) : trace_(trace) {}

private:
    // The line names the other object, so "enter ball" is written by the gate's tracer.
    void OnTriggerEnter(SceneObject& other) override { trace_.push_back("enter " + other.Name()); }
    void OnTriggerExit(SceneObject& other) override { trace_.push_back("exit " + other.Name()); }

    std::vector<std::string>& trace_;
};

TEST_F(PhysicsTest, ARayHitsTheNearestColliderWhereItIsNow) {
    PlaceFloor();
    auto& box = Place<BoxCollider>("box", {0, 2, 0});
    const Ray down{{0.1f, 100, 0.1f}, -kUp};
    EXPECT_THAT(Physics::Raycast(down)->point, IsNear(Vec3(0.1f, 2.5f, 0.1f)));
    // The box's top is at 2.5, which is 97.5 below the start, so a reach of 97 falls just short.
    EXPECT_FALSE(Physics::Raycast(down, 97));

    box.Object().SetLocalScale({1, 3, 1});
    box.Object().SetPosition({0, 5, 0});
    // Scaled to a height of 3 around y = 5, the box now ends at 6.5, and 100 - 6.5 = 93.5.
    EXPECT_NEAR(Physics::Raycast(down)->distance, 93.5f, 2e-3f);
    EXPECT_TRUE(box.WorldBounds().Contains({0.5f, 6.5f, 0}));

    box.SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(down)->Object().Name(), "floor");
    EXPECT_NEAR(Physics::Raycast(down)->point.y, 0, 1e-6f);
}

TEST_F(PhysicsTest, ARayMissesWhatItStartsInsideOrBehind) {
    PlaceFloor();
    Place<BoxCollider>("box", {0, 2, 0});
    Place<CapsuleCollider>("capsule", {3, 2, 0}, 0.5f, 2.0f);
    EXPECT_THAT(Names(Physics::RaycastAll({{0.2f, 2, 0}, kRight})), ElementsAre("capsule"));
    EXPECT_THAT(Names(Physics::RaycastAll({{3, 2.3f, 0}, -kRight})), ElementsAre("box"));
    // This ray crosses the floor from below, where its triangles face away. The next has no
    // direction and so hits nothing.
    EXPECT_FALSE(Physics::Raycast({{7, -1, 1}, kUp}));
    EXPECT_FALSE(Physics::Raycast({{7, 1, 1}, Vec3(0)}));
}

TEST_F(PhysicsTest, ASphereCastFindsEverythingWithinItsRadius) {
    PlaceFloor();
    // The two radii add up to 1, so an axis 0.95 from the cast's line is touched and one at 1.05
    // is not.
    Place<CapsuleCollider>("near", {0.95f, 1, 0}, 0.5f, 1.0f);
    Place<CapsuleCollider>("far", {0, 1, 1.05f}, 0.5f, 1.0f);
    const auto hits = Physics::SphereCastAll({{0, 100, 0}, -kUp}, 0.5f, 100);
    ASSERT_THAT(Names(hits), ElementsAre("near", "floor"));
    EXPECT_NEAR(hits[1].point.y, 0, 5e-3f);
    // The distance is how far the sphere's centre travels, and it stops a radius of 0.5 above the
    // floor.
    EXPECT_NEAR(hits[1].distance, 99.5f, 0.01f);
}

TEST_F(PhysicsTest, ATriggerReportsEachVisitOnceToBothObjects) {
    PlaceFloor();
    SceneObject& gate = SceneObject::Create("gate");
    gate.Add<ContactTracer>(trace);
    // The boxes meet at x = 2.5, so the ball passes from one into the other without leaving the
    // gate. Two colliders of one object must still give one enter and one exit.
    for (const float x : {2.0f, 3.0f}) gate.Add<BoxCollider>(Vec3(1), Vec3(x, 0, 0)).is_trigger = true;
    SceneObject& ball = Place<CapsuleCollider>("ball", {0, 0, 0}).Object();
    ball.Add<ContactTracer>(trace);
    ball.Add<RigidBody>().velocity = kRight;

    Wait(0.96f);
    EXPECT_THAT(trace, testing::IsEmpty());
    Wait(0.14f);
    EXPECT_THAT(trace, ElementsAre("enter ball", "enter gate"));
    Wait(4);
    EXPECT_THAT(trace, ElementsAre("enter ball", "enter gate", "exit ball", "exit gate"));
}

}  // namespace
}  // namespace spinwright
