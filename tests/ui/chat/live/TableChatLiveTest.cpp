// Two devices at one online table over the real spades-server's relay, one of them with the table's
// seat cards, chat and rematch screen: the roster reaches the seats, each phrase shows at its sender's
// seat on the other device, and the rematch starts on both at the master's command.

#include <QQuickWindow>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "game/table/GameChatEmoticonsHandler.h"
#include "game/table/GamePlayProfileHandler.h"
#include "multiplayer/ChatRelayHandler.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/RecordingTable.h"
#include "server/relay/RelaySettings.h"
#include "server/support/ServerProcess.h"
#include "ui/chat/ChatScene.h"
#include "ui/chat/PlayAgainUI.h"

namespace {

using spades::ChatRelayHandler;
using spades::MultiplayerDataController;

constexpr auto kRoom = "482913";

// The game screen as the online layer reaches it: phrases go to the table's chat too, the rest is not
// played here.
class ChatTable : public spades::testing::RecordingTable {
public:
    void ShowPhrase(int seat, int phraseId) override {
        RecordingTable::ShowPhrase(seat, phraseId);
        if (const auto chat = spades::GameChatEmoticonsHandler::Instance()) {
            chat->ShowMessage(seat, phraseId);
        }
    }
};

struct Device {
    engine::Ref<ChatRelayHandler> transport;
    engine::Ref<MultiplayerDataController> controller;
    ChatTable table;
};

class TableChatLive : public uitest::ChatScene {
protected:
    void TearDown() override {
        for (Device* device : {&guest, &host}) {
            if (device->controller) {
                device->controller->DetachTable(device->table);
            }
        }
        ChatScene::TearDown();
    }

    // The controller made last is the one the table's screens speak to: the host's.
    void Connect(Device& device, const std::string& user, const std::string& name) {
        device.transport = engine::Scene::Create<ChatRelayHandler>(
            nullptr, spades::ChatRelaySettings{.url = fmt::format("ws://127.0.0.1:{}/relay", server.Port()),
                                               .appId = server::RelaySettings{}.appId,
                                               .secret = user + "-secret-of-this-device",
                                               .identity = [user] {
                                                   return spades::RelayIdentity{user, {}};
                                               }});
        device.transport->OwnProfile = [name] {
            spades::PlayerInfo player;
            player.displayName = name;
            player.vipFrame = 2;
            return player;
        };
        device.controller = engine::Scene::Create<MultiplayerDataController>(nullptr, *device.transport);
        device.transport->ConnectToServer(false, {});
        ASSERT_TRUE(Pump([&] { return device.transport->IsConnected; })) << user;
        bool joined = false;
        device.transport->JoinNewRoomAndLeaveOlder(kRoom, [&joined](bool ok) { joined = ok; });
        ASSERT_TRUE(Pump([&] { return joined; })) << user;
        Settle(device);
    }

    // The host seats the guest as its partner and both take the roster as their game.
    void SeatTable() {
        host.transport->MasterUserId = host.transport->UserId;
        host.transport->AskMissingProfiles();
        ASSERT_TRUE(Pump([&] { return host.transport->PlayersData.size() == 1; }));
        host.controller->SendOnlinePlayerData("");
        ASSERT_TRUE(Pump([&] { return guest.controller->OnlinePlayers.size() == 4; }));
        for (Device* device : {&guest, &host}) {
            device->controller->IsMultiplayer = true;
            device->controller->AttachTable(device->table);
        }
    }

    bool Pump(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }

    void Settle(Device& device) {
        const auto trip = device.transport->RoundTrip();
        ASSERT_TRUE(Pump([&] { return trip.IsCompleted(); }));
    }

    // A picture of the screen into the folder that SPADES_SHOT_DIR names, when it names one.
    void Shot(const std::string& name) const {
        Seconds(0.6);
        if (const char* folder = std::getenv("SPADES_SHOT_DIR")) {
            runtime->Window()->grabWindow().save(QString::fromStdString(std::string(folder) + "/" + name));
        }
    }

    server::testing::ServerProcess server;
    Device guest;
    Device host;
};

TEST_F(TableChatLive, SeatsPhrasesAndTheRematchReachBothDevicesOverTheRelay) {
    save->SavedPlayer.displayName = "Host";
    Connect(guest, "guest-device", "Guest Ann");
    Connect(host, "host-device", "Host");
    SeatTable();

    const auto seats = engine::Templates::Instantiate<spades::GamePlayProfileHandler>(
        spades::GamePlayProfileHandler::kTemplate, nullptr);
    const auto chat = engine::Templates::Instantiate<spades::GameChatEmoticonsHandler>(
        spades::GameChatEmoticonsHandler::kTemplate, nullptr);
    Frames(2);
    ASSERT_TRUE(seats->Card(2)->Profile());
    EXPECT_EQ(seats->Card(2)->Profile()->displayName, "Guest Ann") << "the partner sits opposite";
    EXPECT_EQ(seats->Card(1)->Profile()->displayName, "Player") << "a computer seat";
    EXPECT_EQ(seats->SeatUserId(2), "guest-device");
    EXPECT_TRUE(seats->Find<engine::Group>("AddFriend2").Visible());
    EXPECT_FALSE(seats->Find<engine::Group>("AddFriend1").Visible()) << "no friends among computers";
    EXPECT_TRUE(chat->ChatButtonShown());

    // The guest's phrase shows at the guest's seat here; the host's at the host's seat there.
    guest.controller->SentChatEmoticon(0, 2, false);
    ASSERT_TRUE(Pump([&] { return chat->Bubble(2)->Shown(); }));
    EXPECT_EQ(chat->Bubble(2)->Message().message, "Well played, partner.");
    Shot("table-chat.png");
    chat->OnChatMessagePressed(*catalogue->Find(4));
    ASSERT_TRUE(Pump([&] { return !guest.table.phrases.empty(); }));
    EXPECT_EQ(guest.table.phrases, std::vector<std::string>{"2:4"});
    EXPECT_EQ(host.table.phrases, std::vector<std::string>{"2:2"}) << "its own phrase's echo is not shown";

    // The host asks first and waits; the guest's request completes the count, and the host's start
    // command reaches both.
    int guestLoads = 0;
    guest.transport->OnLoadSceneEvent.Add(*guest.controller, [&guestLoads](const auto&) { ++guestLoads; });
    engine::Scene::Destroy(chat);
    engine::Scene::Destroy(seats);
    host.controller->AskForPlayAgain();
    const auto rematch = spades::PlayAgainUI::ShowUI();
    Frames(2);
    Shot("rematch.png");
    EXPECT_NE(rematch->Status(), "Starting Game...");
    guest.controller->AskForPlayAgain();
    ASSERT_TRUE(Pump([&] { return rematch && rematch->Status() == "Starting Game..."; }));
    ASSERT_TRUE(Pump([&] { return guestLoads == 1 && !spades::PlayAgainUI::Instance(); }));
}

}  // namespace
