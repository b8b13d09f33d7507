/*
 * Runs coroutines as timed sequences on the frame loop's thread of control. Start runs a sequence
 * up to its first wait; each co_await passes through await_transform, which records on the Routine
 * what to wait for. Tick then checks those waits once a frame and resumes the ones that are over.
 * Stopping and ending only set flags, and Collect later destroys the coroutine frames, so a
 * sequence can stop itself or its owner while it is running.
 */
#include "engine/Sequence.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace engine {
namespace detail {

// Child is no wait of its own: it tells Resume to go straight on with the sequence just pushed.
// Other waits for a separately started sequence.
enum class WaitKind { None, Frame, Scaled, Real, Condition, Other, Child };

// One started sequence: the stack of coroutine frames it is running (a sequence it awaits lies on top
// of the one that awaits it) and what the top one waits for.
struct Routine {
    Ref<Object> owner;
    // Scene::Destroy clears what `owner` reads before it calls StopAll, so the match needs the
    // plain address. It is only compared, never followed.
    const Object* ownerAddress = nullptr;
    std::vector<Sequence::Handle> stack;
    WaitKind wait = WaitKind::None;
    std::int64_t frame = 0;
    double until = 0;
    std::function<bool()> condition;
    // Weak, so waiting doesn't keep the other routine alive; one already freed counts as over.
    std::weak_ptr<Routine> other;
    bool stopped = false;
    bool finished = false;
};

}  // namespace detail

namespace {

using detail::Routine;
using detail::WaitKind;

std::vector<std::shared_ptr<Routine>>& Running() {
    static std::vector<std::shared_ptr<Routine>> routines;
    return routines;
}

bool IsOver(const Routine& r) {
    return r.stopped || r.finished;
}

bool IsReady(const Routine& r) {
    // A wait never ends in the frame it began: Seconds of 0 begun in frame 10 ends in frame 11 at
    // the earliest.
    if (Time::Frame() <= r.frame) {
        return false;
    }
    switch (r.wait) {
        case WaitKind::Scaled:
            return Time::Scaled() >= r.until;
        case WaitKind::Real:
            return Time::Real() >= r.until;
        case WaitKind::Condition:
            return r.condition();
        case WaitKind::Other: {
            const auto other = r.other.lock();
            return !other || IsOver(*other);
        }
        default:
            return true;
    }
}

// Runs the top of the stack until it waits or everything ends. When P awaits C, the stack goes
// from [P] to [P, C]; C runs at once, and when it ends P goes on in the same frame.
void Resume(Routine& r) {
    while (!r.stopped && !r.stack.empty()) {
        // A copy, because awaiting a child pushes onto the stack during resume and may move its
        // storage.
        const Sequence::Handle top = r.stack.back();
        r.wait = WaitKind::None;
        top.resume();
        if (r.stopped) {
            // The frames stay on the stack for Collect to destroy.
            return;
        }
        if (top.done()) {
            r.stack.pop_back();
            top.destroy();
            if (r.stack.empty()) {
                r.finished = true;
            }
            continue;  // the sequence that awaited it goes on in the same frame
        }
        if (r.wait != WaitKind::Child) {
            return;
        }
    }
}

Sequence::promise_type::Wait Suspend(Routine* r, WaitKind kind) {
    if (r == nullptr || r->stopped) {
        // Not ready means the coroutine suspends. A stopped one suspends too, and as Resume won't
        // run it again, nothing after its co_await is executed.
        return {false};
    }
    r->wait = kind;
    r->frame = Time::Frame();
    return {false};
}

}  // namespace

bool SequenceHandle::IsRunning() const {
    const auto r = routine.lock();
    return r && !IsOver(*r);
}

void Sequence::promise_type::unhandled_exception() {
    Log::Error("a timed sequence threw an exception");
    std::abort();
}

Sequence::promise_type::Wait Sequence::promise_type::await_transform(NextFrame) {
    return Suspend(routine, WaitKind::Frame);
}

Sequence::promise_type::Wait Sequence::promise_type::await_transform(Seconds wait) {
    auto result = Suspend(routine, WaitKind::Scaled);
    // With scaled time at 12.0, a wait of 0.5 ends in the first later frame where scaled time is
    // 12.5 or more.
    routine->until = Time::Scaled() + wait.seconds;
    return result;
}

Sequence::promise_type::Wait Sequence::promise_type::await_transform(RealSeconds wait) {
    auto result = Suspend(routine, WaitKind::Real);
    routine->until = Time::Real() + wait.seconds;
    return result;
}

Sequence::promise_type::Wait Sequence::promise_type::WaitFor(std::function<bool()> condition) {
    // A condition that already holds lets the sequence go on without suspending. For a stopped
    // sequence it isn't even called.
    if (!routine->stopped && condition()) {
        return {true};
    }
    auto result = Suspend(routine, WaitKind::Condition);
    routine->condition = std::move(condition);
    return result;
}

Sequence::promise_type::Wait Sequence::promise_type::await_transform(const SequenceHandle& other) {
    const auto r = other.routine.lock();
    // An empty handle, or one whose sequence has ended or been freed, holds nothing up.
    if (!routine->stopped && (!r || IsOver(*r))) {
        return {true};
    }
    auto result = Suspend(routine, WaitKind::Other);
    routine->other = r;
    return result;
}

Sequence::promise_type::Wait Sequence::promise_type::await_transform(Sequence&& child) {
    // A stopped parent suspends and the child's frame goes with its Sequence; an empty child is
    // passed over.
    if (routine->stopped || !child.handle) {
        return {routine->stopped ? false : true};
    }
    // The stack now owns the frame; otherwise the temporary Sequence would destroy it. Sharing the
    // routine makes the child's waits count for the whole stack.
    const Handle h = child.Release();
    h.promise().routine = routine;
    routine->stack.push_back(h);
    routine->wait = WaitKind::Child;
    return {false};
}

Sequence::~Sequence() {
    // Frees a frame that was never handed to a routine, such as one whose Start was refused.
    if (handle) {
        handle.destroy();
    }
}

SequenceHandle Sequences::Start(Object& owner, Sequence sequence) {
    if (owner.IsDestroyed() || !owner.ActiveInHierarchy()) {
        Log::Warning("a sequence can't start on '{}': it is inactive or destroyed", owner.Name());
        return {};
    }
    auto routine = std::make_shared<Routine>();
    routine->owner = Ref<Object>(owner);
    routine->ownerAddress = &owner;
    const Sequence::Handle h = sequence.Release();
    h.promise().routine = routine.get();
    routine->stack.push_back(h);
    // Listed before it first runs, so that StopAll finds it if its own body destroys the owner.
    Running().push_back(routine);
    Resume(*routine);
    // The sequence may already be finished here, if it never had to wait.
    return SequenceHandle(routine);
}

void Sequences::Stop(const SequenceHandle& handle) {
    if (const auto r = handle.routine.lock()) {
        // A sequence that stops itself still runs on to its next co_await.
        r->stopped = true;
    }
}

void Sequences::StopAll(const Object& owner) {
    for (const auto& r : Running()) {
        if (r->ownerAddress == &owner) {
            r->stopped = true;
        }
    }
}

void Sequences::Tick() {
    auto& routines = Running();
    // Sequences started during this pass have already run to their first wait, so they are left
    // for the next frame.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Held here: a sequence may stop or start others, and the list may grow while it runs.
        const std::shared_ptr<Routine> r = routines[i];
        if (IsOver(*r)) {
            continue;
        }
        if (!r->owner) {
            r->stopped = true;
            continue;
        }
        if (IsReady(*r)) {
            Resume(*r);
        }
    }
}

void Sequences::Collect() {
    auto& routines = Running();
    std::vector<std::shared_ptr<Routine>> kept;
    std::vector<std::shared_ptr<Routine>> over;
    for (auto& r : routines) {
        (IsOver(*r) ? over : kept).push_back(std::move(r));
    }
    // The list is whole again before any frame is destroyed, since those destructors may call back
    // into it.
    routines = std::move(kept);
    // Destroying a frame runs its locals' destructors, which may stop further sequences.
    for (const auto& r : over) {
        while (!r->stack.empty()) {
            // Top first: an awaited sequence goes before the one awaiting it, whose locals it may
            // refer to.
            const Sequence::Handle h = r->stack.back();
            r->stack.pop_back();
            h.destroy();
        }
    }
}

int Sequences::RunningCount() {
    int count = 0;
    for (const auto& r : Running()) {
        count += IsOver(*r) ? 0 : 1;
    }
    return count;
}

double Sequences::SecondsToNextWait() {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    double soonest = kNever;
    for (const auto& r : Running()) {
        if (IsOver(*r) || !r->owner) {
            continue;
        }
        switch (r->wait) {
            case WaitKind::Frame:
                return 0;
            case WaitKind::Scaled:
                // Turned into real seconds: 0.5 scaled seconds left at a time scale of 0.5 take 1
                // real second. The test also avoids dividing by 0.
                soonest = std::min(soonest,
                                   Time::Scale() > 0 ? (r->until - Time::Scaled()) / Time::Scale() : kNever);
                break;
            case WaitKind::Real:
                soonest = std::min(soonest, r->until - Time::Real());
                break;
            // Waits on conditions and other sequences have no known end, so they don't shorten the
            // result.
            default:
                break;
        }
    }
    // A wait already overdue gives 0, not a negative time.
    return std::max(soonest, 0.0);
}

}  // namespace engine
