#pragma once
// A result that arrives on a later frame. The side that produces it completes it once, on the main
// thread; the side that waits for it polls it once a frame, so neither needs to outlive the other.

#include <cassert>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

template <class T>
class Task {
public:
    Task() : state(std::make_shared<State>()) {}

    static Task Completed(T value) {
        Task task;
        task.Complete(std::move(value));
        return task;
    }

    bool IsCompleted() const { return state->value.has_value(); }

    const T& Result() const {
        assert(IsCompleted());
        return *state->value;
    }

    // A second completion is ignored: the first answer is the one every waiter has already seen.
    void Complete(T value) {
        if (!state->value) {
            state->value = std::move(value);
        }
    }

private:
    struct State {
        std::optional<T> value;
    };
    std::shared_ptr<State> state;
};

}  // namespace engine
