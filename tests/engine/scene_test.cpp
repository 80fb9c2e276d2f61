/*
 * Checks how the scene layer treats objects over their lives: the order of component hooks,
 * deferred destruction, emptied handles, transforms and scene changes. Components append their
 * object's name and the hook to a shared trace, which the tests compare with the expected
 * sequence. The engine is stepped by hand, so an expectation placed before a step sees work that
 * is still pending, and one placed after it sees the result.
 */
#include "engine/engine_test.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace spinwright {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Tracer : public Component {
public:
    explicit Tracer(std::vector<std::string>& trace, int order = 0) : trace_(trace), order_(order) {}

    // The default does nothing because Note calls it unchecked, and calling an empty std::function
    // would throw.
    std::function<void(const std::string&)> on_hook = [](const std::string&) {};

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    int FrameOrder() const override { return order_; }

    // Records the hook before running the callback, so a hook whose callback throws is still in
    // the trace.
    void Note(const std::string& hook) {
        trace_.push_back(Object().Name() + " " + hook);
        on_hook(hook);
    }

    // Held by reference, so the vector must outlive the component.
    std::vector<std::string>& trace_;
    int order_;
};

using SceneTest = EngineTest;

TEST_F(SceneTest, HooksRunInTheOrderOfAFrame) {
    SceneObject& a = Build("a", nullptr, [&](SceneObject& object) {
        object.Add<Tracer>(trace);
        // Order -1 puts this child ahead of its parent in the frame hooks, though create and
        // enable still go from parent to child.
        object.AddChild("early").Add<Tracer>(trace, -1);
        EXPECT_THAT(trace, IsEmpty()) << "a hook ran before the tree was built";
    });
    // The exchange empties the trace, so the next expectation lists only what happened since.
    EXPECT_THAT(std::exchange(trace, {}),
                ElementsAre("a create", "a enable", "early create", "early enable"));

    Frames();
    EXPECT_THAT(std::exchange(trace, {}),
                ElementsAre("early first", "a first", "early frame", "a frame", "early late", "a late"));

    a.Child("early").SetActive(false);
    // Destroy leaves the object running until the end of the frame, so it still gets two fixed
    // steps, a frame and a late frame. The child is already disabled, so its destroy comes without
    // a second disable.
    a.Destroy();
    engine.Step(2 * kFrame);
    EXPECT_THAT(trace, ElementsAre("early disable", "a fixed", "a fixed", "a frame", "a late", "a disable",
                                   "a destroy", "early destroy"));
}

TEST_F(SceneTest, AnObjectThatWasNeverActiveGetsNoHooks) {
    Build("hidden", nullptr, [&](SceneObject& object) {
        // Switched off before the hooks would run, so even create is skipped, and with it the
        // later destroy.
        object.SetActive(false);
        object.Add<Tracer>(trace);
    }).Destroy();
    Frames();
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SceneTest, ALongStallCountsAsAThirdOfASecond) {
    SceneObject::Create("a").Add<Tracer>(trace);
    Frames();
    engine.Step(60);
    EXPECT_EQ(std::ranges::count(trace, "a fixed"), 16);
}

TEST_F(SceneTest, AStaleHandleIsEmptyAndThrows) {
    SceneObject& parent = SceneObject::Create("parent");
    const Ref<SceneObject> child = parent.AddChild("child");
    const Ref<Component> component = Ref(child->Add<Tracer>(trace));
    parent.Destroy();
    // The child is already going with its parent. The count at the end shows that its destroy hook
    // still runs once.
    child->Destroy();
    EXPECT_TRUE(child && component) << "destruction waits for the end of the frame";

    Frames();
    EXPECT_FALSE(child);
    EXPECT_FALSE(component);
    EXPECT_THROW(child->Name(), EmptyRefError);
    EXPECT_EQ(std::ranges::count(trace, "child destroy"), 1);
}

TEST_F(SceneTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    SceneObject::Create("bad").Add<Tracer>(trace).on_hook = [](const std::string& hook) {
        if (hook == "frame") throw std::runtime_error("broken");
    };
    SceneObject::Create("good").Add<Tracer>(trace);
    Frames();
    // The throw costs only the rest of that one hook: the same component still gets its late
    // frame, and the other object its frame.
    EXPECT_THAT(trace, testing::IsSupersetOf({"good frame", "bad late"}));
    EXPECT_THAT(std::exchange(faults, {}), ElementsAre(HasSubstr("Tracer on bad: broken")));
}

TEST_F(SceneTest, DestroyHooksMayDestroyCreateAndRescueObjects) {
    SceneObject& doomed = SceneObject::Create("doomed");
    const Ref<SceneObject> rescued = doomed.AddChild("rescued"), other = SceneObject::Create("other");
    rescued->Add<Tracer>(trace);
    doomed.Add<Tracer>(trace).on_hook = [&](const std::string& hook) {
        // Moving the child out of the tree in the disable hook, before the destroy hook, keeps it
        // alive and running.
        if (hook == "disable") rescued->SetParent(nullptr);
        if (hook != "destroy") return;
        other->Destroy();
        // A child added to an object that is being destroyed gets no hooks, and its zero-delay
        // call never fires.
        doomed.AddChild("stillborn").Add<Tracer>(trace).CallAfter(0, [] { FAIL(); });
    };
    doomed.Destroy();
    Frames(3);
    EXPECT_FALSE(other);
    EXPECT_TRUE(rescued->Require<Tracer>().IsRunning());
    EXPECT_THAT(trace, testing::Not(testing::Contains(HasSubstr("stillborn"))));
}

TEST_F(SceneTest, PlacementFollowsTheConventionsOfSpace) {
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    // A negative angle comes back as its positive equal: -20 + 360 = 340.
    EXPECT_THAT(ToEuler(FromEuler({-20, 130, 40})), IsNear(Vec3(340, 130, 40)));
    EXPECT_THAT(LookRotation(-kUp) * kForward, IsNear(-kUp));

    SceneObject& parent = SceneObject::Create("parent");
    parent.SetPosition({1, 2, 3});
    parent.SetEuler({0, 90, 0});
    parent.SetLocalScale(2);
    SceneObject& child = SceneObject::Create("child");
    child.SetPosition({5, 2, 3});
    // By default the world placement is kept. The child is (4, 0, 0) away from the parent, whose
    // forward now points right, so the offset lies along local z and is halved by the scale of 2:
    // (0, 0, 2).
    child.SetParent(&parent);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 2)));
    EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1)));
    EXPECT_THAT(child.Forward(), IsNear(kForward));

    parent.SetPosition({0, 0, 0});
    EXPECT_THAT(child.Position(), IsNear(Vec3(4, 0, 0)));
    // Here the local numbers are kept instead, so (0, 0, 2) becomes the world position and the
    // child jumps.
    child.SetParent(nullptr, Keep::LocalPlacement);
    EXPECT_THAT(child.Position(), IsNear(Vec3(0, 0, 2)));
}

TEST_F(SceneTest, AHeldSceneWakesOnlyWhenAllowedAndAfterTheOldOneIsGone) {
    Scenes::Register("next", [&](SceneObject& scene) { scene.AddChild("new").Add<Tracer>(trace); });
    // The hooks that run during this setup are cleared below. As the component is disabled, the
    // scene change adds only its destroy.
    SceneObject::Create("old").Add<Tracer>(trace).SetEnabled(false);
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();
    trace.clear();

    const auto loading = Scenes::LoadAsync("next");
    // While this is false, loading stops at 0.9 and the builder registered above does not run.
    loading->allow_activation = false;
    Frames(5);
    EXPECT_EQ(loading->progress, 0.9f);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_EQ(World::Get().Find("new"), nullptr);

    loading->allow_activation = true;
    // One frame does the whole change: the old scene is destroyed before the new one is created,
    // and the new one still gets its first frame.
    Frames();
    EXPECT_THAT(trace,
                ElementsAre("old destroy", "new create", "new enable", "new first", "new frame", "new late"));
    EXPECT_TRUE(loading->IsDone() && kept);
    EXPECT_EQ(Scenes::Current(), "next");
}

}  // namespace
}  // namespace spinwright
