// What the other devices of an online table send over the relay, in any order and shape: each line of the
// input is one message, its first character choosing the sender (the master, another member, this device
// itself or a stranger to the room), the rest the message's JSON. Every code of the message table is read
// by the real dispatcher and by the online game's controller, with a running game attached and the clock
// moving on between messages so that waits and time-outs run too.

#include "engine/Frames.h"
#include "engine/Scene.h"
#include "fuzz/FuzzInput.h"
#include "multiplayer/FakeTransport.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/RecordingTable.h"

using namespace spades;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kSenders[] = {"M", "A", "me", "C", "stranger"};
// Long enough between two messages for a wait for a move to run out now and then.
constexpr double kSecondsBetweenMessages = 0.75;

// The roster that the master sends before the game: every member a person, the master at seat 0.
Json StartingRoster() {
    Json roster = Json::array();
    for (const char* id : {"M", "A", "me", "C"}) {
        Json entry = PeerProfile::ToShortDictionary(PlayerInfo{});
        entry["I"] = id;
        entry["B"] = false;
        if (std::string_view(id) == "M") {
            entry["M"] = "1";
        }
        roster.push_back(entry);
    }
    return roster;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    {
        auto transport = engine::Scene::Create<testing::FakeTransport>(nullptr);
        transport->UserId = "me";
        transport->members = {"M", "A", "me", "C"};
        auto controller = engine::Scene::Create<MultiplayerDataController>(nullptr, *transport);
        controller->IsMultiplayer = true;
        transport->HandleMessage("M", {{"T", "G"}, {"W", "P"}, {"D", StartingRoster()}});
        testing::RecordingTable table;
        controller->AttachTable(table);

        fuzz::ForEachLine(text, [&](unsigned char choice, std::string_view rest) {
            const Json message = Json::parse(rest, nullptr, false);
            if (!message.is_discarded()) {
                transport->HandleMessage(kSenders[choice % std::size(kSenders)], message);
            }
            enginetest::RunFrames(1, kSecondsBetweenMessages);
        });
        if (controller) {
            controller->DetachTable(table);
        }
    }
    engine::Scene::Clear();
    return 0;
}
