#pragma once
// A number label that counts up or down to a new value: a tenth of a second a step, from a tenth of a
// second to two seconds in all, on scaled time.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Sequence.h"

namespace spades {

class CountAnimation : public engine::Object {
public:
    static constexpr double kStepsPerSecond = 10;
    static constexpr double kShortest = 0.1;
    static constexpr double kLongest = 2;

    using Formatter = std::function<std::string(std::int64_t)>;

    explicit CountAnimation(engine::Text label);

    // Shows the value at once, with no count.
    void SetStart(int start, std::string prefix = {}, std::string postfix = {});
    // Counts to the value from the next frame on; one asked for during a count follows it.
    void SetFinal(int final);
    void SetNumberFormatter(Formatter value) { formatter = std::move(value); }
    bool IsRunning() const { return isRunning; }

    std::function<void()> OnAnimationFinish;

protected:
    void Update() override;

private:
    engine::Sequence Count(int from, int to);
    void Show(double value) const;

    bool isRunning = false;
    int start = 0;
    int final = 0;
    engine::Text label;
    std::string prefix;
    std::string postfix;
    Formatter formatter;
};

}  // namespace spades
