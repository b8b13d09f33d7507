/*
 * Gives the loop tests a game they can run without a real screen, player or clock. Tests change
 * the rules and the local player's answers, then call Begin, which seeds the random sources and
 * creates the game with a scripted table. From there time moves only through Step, so long games
 * run as fast as the frames can be computed. What the table was asked to do collects in the
 * journal, which tests reset between games.
 */
#pragma once
// A game screen over a scripted table, with the house rules of the test, stepped frame by frame.

#include <memory>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/loop/GameSimulation.h"
#include "game/loop/ScriptedTable.h"
#include "game/rules/BaseRules.h"
#include "game/rules/PseudoRandom.h"

namespace spades::testing {

class GameScreenTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.05;

    GameScreenTest() {
        // The rules are a shared global, so the whole set is assigned anew for each test and one
        // test's changes don't reach the next.
        rules = HouseRules{.HouseTargetScore = 250, .Timer = false};
        // The player follows suit where it can: the first card that doesn't renege.
        local.card = [this](const std::vector<int>& held) -> std::optional<int> {
            const auto legal =
                std::ranges::find_if(held, [this](int card) { return !game->IsCardRenege(0, card); });
            return legal == held.end() ? held.front() : *legal;
        };
    }
    void TearDown() override {
        engine::Scene::Clear();
        engine::Time::SetScale(1);
    }

    // A new game from the seed, its screen shown.
    void Begin(int seed, bool online = false) {
        // Both random sources are seeded before the game is created, so the same seed gives the
        // same deals and choices.
        PseudoRandom::SetSeed(seed);
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        GameSimulation::Outside outside;
        if (online) {
            outside.isMultiplayer = [] { return true; };
        }
        const bool timed = rules.Timer || online;
        const auto makeTable = [this, timed](GameSimulation&) {
            auto scripted = std::make_unique<ScriptedTable>(journal, local);
            scripted->timerRule = timed;
            table = scripted.get();
            return std::unique_ptr<TableScene>(std::move(scripted));
        };
        game = engine::Scene::Create<GameSimulation>(nullptr, makeTable, outside);
        GameSimulation* screen = game.Get();
        // The table pointer is filled by the factory, so this line relies on the game having built
        // its table during Create.
        table->heldCards = [screen]() -> const std::vector<int>& { return screen->players[0].Cards; };
        game->Init(nullptr, std::make_unique<BaseRules>(rules.HouseTargetScore, rules.SpadesLead,
                                                        rules.DiamondDueceHigh, rules.Bags));
        if (online) {
            game->StartGameLoop();
        } else {
            game->StartGame();
        }
    }

    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            Step();
        }
    }

    // Runs until the "PLAY AGAIN?" prompt, or fails after a game's worth of time.
    void RunToGameOver(double limit = 20000) {
        // Limits are in game seconds: 20000 at 0.05 a frame is about 400,000 frames.
        for (double t = 0; t < limit && !table->PromptOpen(); t += kFrame) {
            Step();
        }
        ASSERT_TRUE(table->PromptOpen()) << "no game over within " << limit << " s";
    }

    template <class F>
    void RunUntil(F condition, double limit = 20000) {
        for (double t = 0; t < limit && !condition(); t += kFrame) {
            Step();
        }
        ASSERT_TRUE(condition()) << "not reached within " << limit << " s";
    }

    static void Step() {
        engine::Time::Advance(kFrame);
        engine::Scene::RunFrame();
    }

    HouseRules& rules = ActiveHouseRules();
    TableJournal journal;
    LocalPlayer local;
    // Not owned: the game holds the table, so the pointer is good only until that game is
    // destroyed or another Begin replaces it.
    ScriptedTable* table = nullptr;
    engine::Ref<GameSimulation> game;
};

}  // namespace spades::testing
