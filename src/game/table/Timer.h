#pragma once
// The visible countdown of a turn. A turn waits on the sequence StartTimer returns, which ends when the
// time runs out or when the player acts and the turn stops it. Offline without the timer house rule it
// shows nothing and ends only when stopped.

#include <functional>
#include <string>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Sequence.h"

namespace spades {

class Timer : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/Game/TurnTimer";

    // Whether a turn runs out: always online, and offline under the timer house rule.
    using TurnsAreTimed = std::function<bool()>;

    explicit Timer(TurnsAreTimed turnsAreTimed);

    engine::Sequence StartTimer(float startTime);
    void StopTimer() { isStopped = true; }

    bool Shown() const { return root.Visible(); }
    std::string Label() const { return text.Value(); }
    bool Red() const { return red; }

protected:
    void Awake() override;

private:
    void Show(int seconds, bool isRed);

    TurnsAreTimed turnsAreTimed;
    engine::Group root;
    engine::Text text;
    bool isStopped = false;
    bool red = false;
};

}  // namespace spades
