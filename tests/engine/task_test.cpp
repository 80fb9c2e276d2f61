/*
 * Checks coroutine tasks, delayed calls, web requests and animations that belong to a component
 * and advance with the engine's frames. Small coroutines leave numbered marks in the trace, so a
 * missing mark shows where a task was stopped or threw. Starting a task runs it up to its first
 * wait, and later marks need frames to pass. Wrapping one task in another shows how results,
 * exceptions and stops travel between the two.
 */
#include "engine/animation/animation.h"
#include "engine/engine_test.h"
#include "engine/tasks/web_request.h"
#include "platform/test_server.h"

namespace spinwright {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TaskTest : public EngineTest {
protected:
    // The parameters are taken by value because the coroutine goes on after its caller has
    // returned, when references to temporaries would dangle. The callback runs before the second
    // mark, so if it throws, that mark is missing.
    Task Steps(
        std::string name, float pause, std::function<void()> in_the_middle = [] {}) {
        trace.push_back(name + " 1");
        co_await Seconds{pause};
        in_the_middle();
        trace.push_back(name + " 2");
        co_await NextFrame{};
        trace.push_back(name + " 3");
    }

    // Turns an exception of the inner task into a mark and goes on. If the task is stopped
    // instead, neither mark is left.
    Task Around(Task inner) {
        try {
            co_await inner;
        } catch (const std::runtime_error& error) {
            trace.push_back(error.what());
        }
        trace.push_back("after");
    }

    Task Upload(std::string url) {
        const WebRequest request = WebRequest::Get(url, "key");
        const Task reply = request.Wait();
        co_await reply;
        trace.push_back(request.Response().body);
    }

    // The base fixture is constructed before this initialiser runs, so objects can already be
    // created here.
    Component& owner = SceneObject::Create("owner").Add<Component>();
};

TEST_F(TaskTest, TheFirstStepRunsAtOnceAndWaitsAreKept) {
    const TaskHandle task = owner.StartTask(Around(Steps("a", 0.4f)));
    // After 19 frames the 0.4 second pause is not yet over. The next frame ends it and the one
    // after passes NextFrame; the outer task finishes in that same frame.
    Frames(19);
    EXPECT_THAT(trace, ElementsAre("a 1"));
    Frames(2);
    EXPECT_THAT(trace, ElementsAre("a 1", "a 2", "a 3", "after"));
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(TaskTest, EveryWayOfStoppingEndsATaskForGood) {
    const std::function<void(Component&, TaskHandle)> ways[] = {
        [](Component&, TaskHandle task) { task.Stop(); },
        [](Component& component, TaskHandle) { component.StopAllTasks(); },
        [](Component& component, TaskHandle) { component.Object().Destroy(); },
        [](Component& component, TaskHandle) {
            // Switching the object on again does not bring its tasks back.
            component.Object().SetActive(false);
            component.Object().SetActive(true);
        },
    };
    for (const auto& stop : ways) {
        auto& component = SceneObject::Create("runner").Add<Component>();
        // The argument is evaluated first, so the task has already left its first mark when it is
        // stopped.
        stop(component, component.StartTask(Around(Steps("a", 0.1f))));
        Wait(1);
        EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a 1"));
    }
}

TEST_F(TaskTest, ATaskThatStopsItselfRunsToItsNextWait) {
    // Stopping takes effect only at the next wait, so the second mark is still made and the third
    // is not.
    owner.StartTask(Around(Steps("a", 0, [&] { owner.StopAllTasks(); })));
    Wait(1);
    EXPECT_THAT(trace, ElementsAre("a 1", "a 2"));
}

TEST_F(TaskTest, AnExceptionReachesTheOuterTaskOrTheLog) {
    const auto fail = [] { throw std::runtime_error("broken"); };
    owner.StartTask(Around(Steps("a", 0, fail)));
    // No outer task catches this one, so its exception ends up among the faults, while the first
    // becomes a mark.
    owner.StartTask(Steps("b", 0, fail));
    Wait(1);
    EXPECT_THAT(trace, ElementsAre("a 1", "b 1", "broken", "after"));
    EXPECT_THAT(std::exchange(faults, {}), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(TaskTest, DelayedCallsKeepTheirRhythmAndEndWithTheComponent) {
    int beats = 0;
    owner.CallEvery(0, 0.05f, [&] { ++beats; });
    owner.CallAfter(2, [] { FAIL(); });
    // Unlike tasks, delayed calls go on while the object is inactive. In one second the beats fall
    // at 0, 0.05 and so on up to 1.0, which makes 21.
    owner.Object().SetActive(false);
    Wait(1);
    EXPECT_EQ(beats, 21);
    owner.Destroy();
    Wait(2);
    EXPECT_EQ(beats, 21);
}

TEST_F(TaskTest, AnUploadOutlivesItsTaskAndOnlyTheReplyIsDropped) {
    platform::TestServer server(
        [](const auto& request) { return platform::TestServer::Reply{request.target}; });
    // Stopping the task drops only the wait for the reply; the server still handles the request.
    owner.StartTask(Upload(server.Url("/first"))).Stop();
    owner.StartTask(Upload(server.Url("/second")));
    ASSERT_TRUE(platform::Http().FinishUploads(std::chrono::seconds(10)));
    Frames();
    EXPECT_THAT(server.Handled(), ElementsAre("/first", "/second"));
    EXPECT_THAT(trace, ElementsAre("/second"));
}

TEST_F(TaskTest, AnAnimationEasesOutFromWhereItsDelayLeftTheTarget) {
    SceneObject& object = owner.Object();
    Animate::Move(object, {8, 0, 0}, 1).SetDelay(0.2f).OnComplete([&] { trace.push_back("done"); });
    Wait(0.1f);
    // Moved during the delay, so the animation starts from 4, not 0. Half a second into it, easing
    // out has covered 1 - 0.5 * 0.5 = 0.75 of the way: 4 + 4 * 0.75 = 7.
    object.SetPosition({4, 0, 0});
    Wait(0.6f);
    EXPECT_THAT(object.Position(), IsNear(Vec3(7, 0, 0)));
    Wait(0.5f);
    EXPECT_EQ(object.Position(), Vec3(8, 0, 0));

    Animate::ShakePosition(object, Vec3(1), 0.3f);
    Wait(0.1f);
    EXPECT_THAT(object.Position(), testing::Not(IsNear(Vec3(8, 0, 0))));
    Wait(1);
    EXPECT_THAT(object.Position(), IsNear(Vec3(8, 0, 0)));
    EXPECT_THAT(trace, ElementsAre("done"));
}

TEST_F(TaskTest, AnAnimationLoopsPausesAndDiesWithItsTarget) {
    float value = 0;
    const Animation swing = Animate::Progress(owner, 1, [&](float t) { value = t; })
                                .SetEase(Ease::Linear)
                                .SetLoops(4, LoopKind::Yoyo)
                                .SetId("swing")
                                .OnComplete([] { FAIL(); });
    // At 1.2 seconds the second loop is 0.2 on its way back from 1, which gives 0.8.
    Wait(1.2f);
    Animate::PauseAll("swing");
    Wait(1);
    EXPECT_NEAR(value, 0.8f, 1e-3f);
    swing.Play();
    // The object lasts until the end of the frame, so the animation moves one more step of 0.02,
    // to 0.78. It then dies without completing.
    owner.Object().Destroy();
    Wait(5);
    EXPECT_NEAR(value, 0.78f, 1e-3f);
    EXPECT_FALSE(swing.IsAlive());
}

}  // namespace
}  // namespace spinwright
