#pragma once
// The remote control of the driver: one command a line, one JSON line in answer with "ok", and on
// failure "error". The game runs only while a command steps it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Task.h"
#include "engine/Vec.h"

namespace driver {

class Driver {
public:
    using Answer = nlohmann::ordered_json;

    Answer Handle(std::string_view line);
    bool Finished() const { return finished; }

private:
    using Words = std::vector<std::string>;
    struct Command {
        std::string_view name;
        Answer (Driver::*run)(const Words& words, std::string_view rest);
    };
    static const Command kCommands[];

    Answer Advance(const Words& words, std::string_view rest);
    Answer Until(const Words& words, std::string_view rest);
    Answer Look(const Words& words, std::string_view rest);
    Answer Tap(const Words& words, std::string_view rest);
    Answer Type(const Words& words, std::string_view rest);
    Answer Clear(const Words& words, std::string_view rest);
    Answer Logout(const Words& words, std::string_view rest);
    Answer Set(const Words& words, std::string_view rest);
    Answer Down(const Words& words, std::string_view rest);
    Answer Move(const Words& words, std::string_view rest);
    Answer Up(const Words& words, std::string_view rest);
    Answer Shot(const Words& words, std::string_view rest);
    Answer Seed(const Words& words, std::string_view rest);
    Answer Network(const Words& words, std::string_view rest);
    Answer Pause(const Words& words, std::string_view rest);
    Answer Link(const Words& words, std::string_view rest);
    Answer Quit(const Words& words, std::string_view rest);
    Answer Popup(const Words& words, std::string_view rest);
    Answer Open(const Words& words, std::string_view rest);
    Answer Frames(const Words& words, std::string_view rest);
    Answer Window(const Words& words, std::string_view rest);
    Answer Ads(const Words& words, std::string_view rest);
    Answer Register(const Words& words, std::string_view rest);
    Answer Table(const Words& words, std::string_view rest);
    Answer Scores(const Words& words, std::string_view rest);
    Answer Reach(const Words& words, std::string_view rest);

    // One frame of 1/60 s, after every answer the game waits for has come in.
    void Frame();
    void CatchUpWithRelay();
    std::optional<engine::Task<bool>> relayTrip;
    void Mouse(int type, engine::Vec2 canvas);

    engine::Vec2 pointer;
    // How long the game's own work took in each frame since `frames` last asked, in milliseconds.
    std::vector<double> frameWork;
    bool pointerDown = false;
    bool finished = false;
};

}  // namespace driver
