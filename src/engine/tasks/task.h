#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace spinwright {

struct RunningTask;

// co_await NextFrame{}; goes on in the next frame.
struct NextFrame {};

// co_await Seconds{0.4f}; goes on after that much game time, and never in the same frame.
struct Seconds {
    float value = 0;
};

// A coroutine that the engine steps once a frame. It does nothing until Component::StartTask starts
// it or another task awaits it. Take arguments by value, never write one as a capturing lambda, and
// name a temporary before co_await: g++ 12 mishandles some temporaries there.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task get_return_object() { return Task(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Waits for an inner task, whose exception it passes on.
        struct InnerTask {
            Frame inner;
            bool await_ready() const { return !inner || inner.done(); }
            void await_suspend(Frame outer) const;
            void await_resume() const;
        };
        InnerTask await_transform(const Task& task) { return {task.frame_}; }
        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{}); }
        std::suspend_always await_transform(Seconds wait);

        RunningTask* running = nullptr;
        std::exception_ptr error;
    };

    Task() = default;
    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Task() {
        if (frame_) frame_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(frame_); }

private:
    friend struct RunningTask;
    explicit Task(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// Stops a started task or a delayed call. It may outlive either.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    // A task that stops itself runs on to its next co_await.
    void Stop() const;

private:
    std::weak_ptr<RunningTask> task_;
};

}  // namespace spinwright
