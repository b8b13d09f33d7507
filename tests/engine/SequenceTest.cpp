/*
 * Tests the coroutines that objects run over frames, and the events and scene changes around them.
 * Probes and sequences write lines into a Journal owned by the fixture, and the tests compare
 * those lines, so both the order of steps and the absence of a step can be seen. A started
 * sequence runs at once up to its first wait; after that it moves when RunFrames or RunSeconds
 * steps the scene. Destroying an object reports at once, while its memory goes at the end of a
 * frame, and many of the expected lines depend on that gap.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Event.h"
#include "engine/Frames.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Task.h"
#include "engine/Time.h"

namespace {

using engine::NextFrame;
using engine::Object;
using engine::RealSeconds;
using engine::Ref;
using engine::Scene;
using engine::Seconds;
using engine::Sequence;
using engine::Until;
using enginetest::RunFrames;
using enginetest::RunSeconds;

// Records what happened to it, so a test can read it after the object's memory is gone.
struct Journal {
    std::vector<std::string> lines;
    bool Has(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

class Probe : public Object {
public:
    Probe(std::string name, Journal& journal) : Object(std::move(name)), journal(journal) {}
    // Name() still works here because the Object part is destroyed after this body. Together with
    // OnDestroy it tells the moment an object leaves the scene from the moment its memory goes.
    ~Probe() override { journal.lines.push_back(Name() + " freed"); }
    void OnDestroy() override { journal.lines.push_back(Name() + " destroyed"); }
    // The destructor writes through this reference, so the journal must outlive the probe.
    Journal& journal;
};

// Starts each test at frame 0 of the clocks, and clears the scene after it, while the journals its objects
// write to still exist.
class SceneTest : public testing::Test {
protected:
    // The test that expects a condition to hold at frame 4 counts from this reset.
    void SetUp() override { engine::Time::Reset(); }
    void TearDown() override { Scene::Clear(); }
    Journal journal;
};

using Sequences = SceneTest;
using Events = SceneTest;
using Scenes = SceneTest;

// Waits a frame before it writes, so a sequence stopped before its first frame leaves no line
// behind.
Sequence Mark(Journal* journal, std::string line) {
    co_await NextFrame{};
    journal->lines.push_back(line);
}

// The flag belongs to the test and is written through a pointer, so it must stay alive for as long
// as frames are run.
Sequence WaitScaled(bool* done, double seconds) {
    co_await Seconds{seconds};
    *done = true;
}

Sequence WaitReal(bool* done, double seconds) {
    co_await RealSeconds{seconds};
    *done = true;
}

TEST_F(Sequences, TimeScaleZeroHoldsScaledWaitsButNotRealOnes) {
    auto owner = Scene::Create<Probe>(nullptr, "owner", journal);
    bool scaledDone = false;
    bool realDone = false;
    owner->StartSequence(WaitScaled(&scaledDone, 0.5));
    owner->StartSequence(WaitReal(&realDone, 0.5));
    engine::Time::SetScale(0);
    // Sixty frames add a second to the real clock and nothing to the scaled one, so the real wait
    // of 0.5 s ends and the scaled one still has all of its time to go. The 0.55 s run later at
    // scale 1 covers it.
    RunSeconds(1);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    engine::Time::SetScale(1);
    RunSeconds(0.55);
    EXPECT_TRUE(scaledDone);
}

Sequence NextFrameThenTwoSeconds(bool* done) {
    co_await NextFrame{};
    co_await Seconds{2};
    *done = true;
}

// The window's loop sleeps until the next timed wait ends, so that wait is told in real seconds.
TEST_F(Sequences, TheNextTimedWaitIsToldInRealSecondsWhateverTheTimeScale) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    EXPECT_EQ(engine::Sequences::SecondsToNextWait(), kNever) << "nothing runs";
    auto owner = Scene::Create<Probe>(nullptr, "owner", journal);
    bool scaledDone = false;
    bool realDone = false;
    owner->StartSequence(NextFrameThenTwoSeconds(&scaledDone));
    EXPECT_EQ(engine::Sequences::SecondsToNextWait(), 0) << "one waits for the next frame";
    RunFrames(1);
    engine::Time::SetScale(0.5f);
    EXPECT_NEAR(engine::Sequences::SecondsToNextWait(), 4, 1e-9) << "two scaled seconds at half speed";
    owner->StartSequence(WaitReal(&realDone, 1));
    EXPECT_NEAR(engine::Sequences::SecondsToNextWait(), 1, 1e-9) << "the sooner of the two";
    // Sixty-six frames end the real wait and use up 0.55 of the two scaled seconds. That leaves
    // the scaled wait as the one still running when the scale drops to 0.
    RunSeconds(1.1);
    engine::Time::SetScale(0);
    EXPECT_EQ(engine::Sequences::SecondsToNextWait(), kNever) << "a held scaled wait never ends";
    engine::Time::SetScale(1);
    EXPECT_FALSE(scaledDone);
}

Sequence Child(Journal* journal) {
    journal->lines.push_back("child begins");
    co_await Seconds{0.1};
    journal->lines.push_back("child ends");
}

Sequence Parent(Journal* journal) {
    co_await Child(journal);
    journal->lines.push_back("parent goes on");
}

TEST_F(Sequences, AwaitedSequenceRunsAtOnceAndItsAwaiterGoesOnWhenItEnds) {
    auto owner = Scene::Create<Probe>(nullptr, "owner", journal);
    owner->StartSequence(Parent(&journal));
    // No frame has run yet: StartSequence carried the parent into the child and the child up to
    // its first wait before it returned.
    EXPECT_EQ(journal.lines, std::vector<std::string>{"child begins"});
    RunSeconds(0.2);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"child begins", "child ends", "parent goes on"}));
}

Sequence StopAllThenWait(Object* owner, Journal* journal) {
    co_await NextFrame{};
    // Stopping does not cut the running sequence off at this line. It goes on to its next co_await
    // and is not resumed from there, so code between the two must still be able to run.
    owner->StopAllSequences();
    journal->lines.push_back("stopper ran on");
    co_await NextFrame{};
    journal->lines.push_back("stopper resumed");
}

TEST_F(Sequences, StoppingAllFromInsideStopsEveryOneItselfIncluded) {
    auto owner = Scene::Create<Probe>(nullptr, "owner", journal);
    owner->StartSequence(StopAllThenWait(owner.Get(), &journal));
    owner->StartSequence(Mark(&journal, "other ran"));
    bool laterDone = false;
    // This one has a five-second wait and just five frames to spend, so it can stop running here
    // only by being stopped.
    const auto later = owner->StartSequence(WaitScaled(&laterDone, 5));
    RunFrames(5);
    // The sequences run in start order, so the other one had not yet run when all were stopped.
    EXPECT_EQ(journal.lines, std::vector<std::string>{"stopper ran on"});
    EXPECT_FALSE(later.IsRunning());
    EXPECT_EQ(engine::Sequences::RunningCount(), 0);
}

TEST_F(Sequences, StoppingOneLeavesTheOthers) {
    auto owner = Scene::Create<Probe>(nullptr, "owner", journal);
    const auto first = owner->StartSequence(Mark(&journal, "first"));
    owner->StartSequence(Mark(&journal, "second"));
    owner->StopSequence(first);
    RunFrames(2);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"second"});
}

// self is a plain pointer that is read right after the destruction, which works because memory is
// freed at the end of the frame. The second co_await lies beyond that point, so code after it
// could not count on self.
Sequence DestroyThenTouch(Ref<Object> victim, Probe* self, Journal* journal) {
    co_await NextFrame{};
    Scene::Destroy(victim);
    // The object that ran this may be gone for everyone else, but its memory lasts the frame.
    journal->lines.push_back(self->Name() + " still readable");
    co_await NextFrame{};
    journal->lines.push_back("resumed after destroy");
}

struct DestroyCase {
    const char* name;
    int victim;  // 0 the owner itself, 1 its parent, 2 the object that started the sequence on it
};

class DestroyFromSequence : public SceneTest, public testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyFromSequence, EndsTheSequenceAndFreesAtTheEndOfTheFrame) {
    auto parent = Scene::Create<Probe>(nullptr, "parent", journal);
    auto owner = Scene::Create<Probe>(parent.Get(), "owner", journal);
    auto caller = Scene::Create<Probe>(nullptr, "caller", journal);
    // DestroyCase::victim is an index into this array, so the order here and the numbers there
    // must change together.
    const Ref<Object> victims[] = {owner, parent, caller};
    const Ref<Object> victim = victims[GetParam().victim];
    // The name is copied now, because the Ref no longer leads to the object once the frames have
    // run.
    const std::string victimName = victim->Name();
    owner->StartSequence(DestroyThenTouch(victim, owner.Get(), &journal));
    RunFrames(3);
    // The sequence and this test both hold a Ref to the victim, yet it is freed: a Ref does not
    // keep its object alive, it turns false when the object goes.
    EXPECT_FALSE(victim);
    EXPECT_TRUE(journal.Has("owner still readable"));
    EXPECT_TRUE(journal.Has(victimName + " destroyed"));
    EXPECT_TRUE(journal.Has(victimName + " freed"));
    // The sequence ends with its owner, and its owner goes with its parent.
    EXPECT_EQ(journal.Has("resumed after destroy"), GetParam().victim == 2);
    // True for the caller alone: it is a root of its own, so its end touches neither the owner nor
    // the sequence that the owner runs.
    EXPECT_EQ(static_cast<bool>(owner), GetParam().victim == 2);
}

INSTANTIATE_TEST_SUITE_P(Victims, DestroyFromSequence,
                         testing::Values(DestroyCase{"Itself", 0}, DestroyCase{"ItsParent", 1},
                                         DestroyCase{"ItsCaller", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sequences, AwaitsATaskAndCallbackDiesWithItsOwner) {
    auto owner = Scene::Create<Probe>(nullptr, "owner", journal);
    auto leaver = Scene::Create<Probe>(nullptr, "leaver", journal);
    engine::Task<int> task;
    engine::OnCompleted(*owner, task, [this, owner](int value) {
        journal.lines.push_back("got " + std::to_string(value));
        Scene::Destroy(owner);  // the callback may destroy its own owner
    });
    engine::OnCompleted(*leaver, task, [this](int) { journal.lines.push_back("leaver heard"); });
    RunFrames(2);
    // OnDestroy runs inside this call, so "leaver destroyed" is written before the task has a
    // value. The leaver's callback must then stay silent although the task it was added to
    // completes.
    Scene::Destroy(leaver);
    task.Complete(7);
    RunFrames(2);
    // The leaver's memory goes at the end of the frame in which the callback runs.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"leaver destroyed", "got 7", "owner destroyed",
                                                       "owner freed", "leaver freed"}));
}

TEST_F(Sequences, UntilGoesOnInTheFrameItsConditionHolds) {
    auto owner = Scene::Create<Probe>(nullptr, "owner", journal);
    auto watched = Scene::Create<Probe>(nullptr, "watched", journal);
    struct Watch {
        // A function with parameters rather than a lambda with captures: a coroutine copies its
        // parameters into its own frame, while captures stay in the closure object, which may be
        // gone when the sequence resumes.
        static Sequence Run(Ref<Object> watched, Journal* journal) {
            auto gone = [watched] { return !watched; };
            co_await Until(gone);
            journal->lines.push_back("gone at frame " + std::to_string(engine::Time::Frame()));
        }
    };
    owner->StartSequence(Watch::Run(watched, &journal));
    RunFrames(3);
    Scene::Destroy(watched);
    // Three frames pass with the object alive, it goes between two frames, and the fourth is the
    // first one to find the condition true.
    RunFrames(1);
    EXPECT_TRUE(journal.Has("gone at frame 4")) << testing::PrintToString(journal.lines);
}

TEST_F(Sequences, DeactivatingTheOwnerStopsItsSequences) {
    auto parent = Scene::Create<Probe>(nullptr, "parent", journal);
    auto owner = Scene::Create<Probe>(parent.Get(), "owner", journal);
    owner->StartSequence(Mark(&journal, "ran"));
    // The owner itself is not switched off; it becomes inactive through its parent, and that is
    // enough to stop what it runs.
    parent->SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(journal.Has("ran"));
    // Mark would wait a frame before ending, so a handle that is not running straight after the
    // start means that the start was refused.
    EXPECT_FALSE(owner->StartSequence(Mark(&journal, "refused")).IsRunning());
}

// Objects and events

class Listener : public Probe {
public:
    using Probe::Probe;
    // Static, so one event serves the whole process and a handler left behind would be heard by
    // later tests. The count of 0 after the owners are destroyed shows that their handlers went
    // with them, with no frame run in between.
    static inline engine::Event<int> Announced;
};

TEST_F(Events, HandlersMayUnsubscribeDestroyOrSubscribeWhileItIsRaised) {
    auto first = Scene::Create<Listener>(nullptr, "first", journal);
    auto second = Scene::Create<Listener>(nullptr, "second", journal);
    auto third = Scene::Create<Listener>(nullptr, "third", journal);
    int firstId = 0;
    firstId = Listener::Announced.Add(*first, [&](int n) {
        journal.lines.push_back("first " + std::to_string(n));
        // firstId is captured by reference because Add returns it after the handler has been made.
        // The handler still reads its captures on the next line, so removing it must not free it
        // while it runs.
        Listener::Announced.Remove(firstId);
        Listener::Announced.Add(*first, [&](int m) { journal.lines.push_back("late " + std::to_string(m)); });
    });
    Listener::Announced.Add(*second, [&](int n) {
        journal.lines.push_back("second " + std::to_string(n));
        Scene::Destroy(third);
    });
    Listener::Announced.Add(*third, [&](int n) { journal.lines.push_back("third " + std::to_string(n)); });
    Listener::Announced.Raise(1);
    // In the second round the first handler is gone and the third has no owner any more. The
    // handler added during the first round did not hear 1, and now answers after "second" because
    // it was added later.
    Listener::Announced.Raise(2);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"first 1", "second 1", "third destroyed", "second 2", "late 2"}));
    Scene::Destroy(first);
    Scene::Destroy(second);
    EXPECT_EQ(Listener::Announced.Count(), 0);
}

TEST_F(Scenes, OnlyKeptRootsOutliveTheSceneChange) {
    auto kept = Scene::Create<Probe>(nullptr, "kept", journal);
    kept->KeepAcrossScenes();
    // Not marked as kept itself: it stays because its root does.
    auto keptChild = Scene::Create<Probe>(kept.Get(), "keptChild", journal);
    auto dropped = Scene::Create<Probe>(nullptr, "dropped", journal);
    bool built = false;
    Scene::Load([&built] { built = true; });
    EXPECT_TRUE(dropped) << "the change waits for the end of the frame";
    RunFrames(1);
    EXPECT_TRUE(built);
    EXPECT_TRUE(kept && keptChild);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(journal.Has("dropped freed"));
}

class Stepper : public Probe {
public:
    using Probe::Probe;
    void Start() override { journal.lines.push_back(Name() + " start"); }
    void Update() override { journal.lines.push_back(Name() + " update"); }
    void LateUpdate() override { journal.lines.push_back(Name() + " late"); }
    void OnPause(bool paused) override {
        journal.lines.push_back(Name() + (paused ? " paused" : " resumed"));
    }
    void OnQuit() override { journal.lines.push_back(Name() + " quit"); }
};

Sequence MarkEachFrame(Journal* journal) {
    for (;;) {
        journal->lines.push_back("sequence");
        co_await NextFrame{};
    }
}

TEST_F(Scenes, StepsRunInTheDocumentedOrder) {
    auto object = Scene::Create<Stepper>(nullptr, "a", journal);
    object->StartSequence(MarkEachFrame(&journal));
    // Starting the sequence has already written a line before any frame. It is dropped so that the
    // journal begins with the first frame.
    journal.lines.clear();
    RunFrames(2);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a start", "a update", "sequence", "a late",
                                                       "a update", "sequence", "a late"}));
}

}  // namespace
