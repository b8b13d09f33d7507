#pragma once
// A timed sequence: a coroutine owned by a scene object that waits for frames, seconds, conditions,
// results and other sequences. It ends with its owner. Sequences take their parameters by value and
// are never lambdas that capture: the frame outlives the call that made it.
//
//   Sequence Popup::SlideIn(float delay) {
//       co_await RealSeconds(delay);
//       ...
//   }
//   StartSequence(SlideIn(0.2f));

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Task.h"

namespace engine {

class Object;
class Sequence;

namespace detail {
struct Routine;
}

// Names a started sequence; reads as finished once it has ended or been stopped.
class SequenceHandle {
public:
    SequenceHandle() = default;
    bool IsRunning() const;

private:
    friend class Sequences;
    friend class Sequence;
    explicit SequenceHandle(std::weak_ptr<detail::Routine> r) : routine(std::move(r)) {}
    std::weak_ptr<detail::Routine> routine;
};

struct NextFrame {};
// Seconds of scaled time: a time scale of 0 holds it.
struct Seconds {
    double seconds;
};
// Seconds of real time, which the time scale doesn't touch.
struct RealSeconds {
    double seconds;
};
// Goes on in the frame when the condition first holds, or at once when it already does. The condition
// is named before the co_await: GCC 12 destroys a capturing lambda written inside a co_await twice.
//   auto closed = [popup] { return !popup; };
//   co_await Until(closed);
class Until {
public:
    template <class F>
    explicit Until(F& condition) : condition(condition) {}
    template <class F>
    requires(!std::is_lvalue_reference_v<F>) Until(F&&)
    = delete;

    std::function<bool()> condition;
};

class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::Routine* routine = nullptr;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Wait {
            bool await_ready() const noexcept { return ready; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
            bool ready;
        };
        Wait WaitFor(std::function<bool()> condition);
        Wait await_transform(NextFrame);
        Wait await_transform(Seconds wait);
        Wait await_transform(RealSeconds wait);
        // By reference: GCC 12 copies by-value operands of co_await bit for bit.
        Wait await_transform(Until&& wait) { return WaitFor(std::move(wait.condition)); }
        Wait await_transform(const SequenceHandle& other);
        Wait await_transform(Sequence&& child);

        template <class T>
        auto await_transform(const Task<T>& task) {
            struct Result {
                Task<T> task;
                Wait wait;
                bool await_ready() const noexcept { return wait.ready; }
                void await_suspend(Handle) const noexcept {}
                T await_resume() const { return task.Result(); }
            };
            Wait wait = WaitFor([task] { return task.IsCompleted(); });
            return Result{task, wait};
        }
    };

    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence();

private:
    friend class Sequences;
    explicit Sequence(Handle h) : handle(h) {}
    Handle Release() { return std::exchange(handle, {}); }
    Handle handle;
};

// The scheduler of every running sequence; the frame loop and Object call it.
class Sequences {
public:
    static SequenceHandle Start(Object& owner, Sequence sequence);
    static void Stop(const SequenceHandle& handle);
    static void StopAll(const Object& owner);
    // Resumes every sequence whose wait is over.
    static void Tick();
    // Frees the frames of ended and stopped sequences; nothing of them runs any more.
    static void Collect();
    static int RunningCount();
    // Real seconds until the earliest timed wait ends: 0 when a sequence waits for the next frame, and
    // infinity when none waits for time (a scaled wait under a time scale of 0 waits for ever).
    static double SecondsToNextWait();
};

// Runs `callback` with the task's result on a later frame, the first one after the task completes, unless
// `owner` has been destroyed by then. The callback may destroy its owner.
template <class T, class F>
void OnCompleted(Object& owner, Task<T> task, F callback);

namespace detail {
template <class T, class F>
Sequence CallWhenCompleted(Task<T> task, F callback) {
    co_await NextFrame{};
    const T result = co_await task;
    callback(result);
}
}  // namespace detail

template <class T, class F>
void OnCompleted(Object& owner, Task<T> task, F callback) {
    Sequences::Start(owner, detail::CallWhenCompleted(std::move(task), std::move(callback)));
}

}  // namespace engine
