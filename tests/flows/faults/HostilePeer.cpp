#include "flows/faults/HostilePeer.h"

#include <QCoreApplication>
#include <chrono>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "server/relay/RelaySettings.h"

namespace faults {

using Json = nlohmann::ordered_json;

HostilePeer::HostilePeer(const server::testing::ServerProcess& server) {
    client.Connect({.url = fmt::format("ws://127.0.0.1:{}/relay", server.Port()),
                    .appId = server::RelaySettings{}.appId,
                    .appVersion = "1.1.0",
                    .user = kUser,
                    .secret = "hostile-peer-secret-of-its-own",
                    .region = "EU"});
    EXPECT_TRUE(Pump([this] { return client.IsConnected(); }));
}

bool HostilePeer::Pump(const std::function<bool()>& until) {
    // Long enough for a relay to pass on hundreds of messages to slow readers.
    constexpr auto kPatience = std::chrono::seconds(60);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        client.Service();
    } while (!until() && std::chrono::steady_clock::now() < deadline);
    return until();
}

bool HostilePeer::Settle() {
    const auto trip = client.RoundTrip();
    return Pump([&trip] { return trip.IsCompleted(); });
}

bool HostilePeer::Join(const std::string& channel) {
    constexpr int kRoomLimit = 4;
    client.Subscribe(channel, kRoomLimit);
    return Pump([&] { return client.Subscribers(channel).has_value(); });
}

std::string HostilePeer::RoomOfStart() const {
    for (const Heard& heard : heards) {
        if (heard.message.value("W", "") == "L" && heard.message["D"].is_object() &&
            heard.message["D"].contains("R")) {
            return heard.message["D"]["R"];
        }
    }
    return {};
}

void HostilePeer::SendEveryWay(const std::string& room, const Json& envelope,
                               const std::vector<std::string>& users) {
    client.Publish(room, envelope);
    for (const std::string& user : users) {
        client.SendPrivate(user, envelope);
    }
}

std::vector<Json> MalformedPayloads() {
    Json deep = Json::object();
    for (int level = 0; level < 14; ++level) {
        deep = Json{{"D", deep}};
    }
    return {nullptr,
            "text",
            Json::array(),
            Json::object(),
            Json::array({1, "a", Json::object()}),
            deep,
            {{"I", 5},
             {"S", "x"},
             {"L", Json::object()},
             {"c", Json::array()},
             {"i", nullptr},
             {"p", "61"},
             {"R", 7},
             {"s", Json::array()},
             {"T", Json::object()},
             {"A", 1},
             {"P", "x"},
             {"N", Json::array()}},
            Json::array({{{"I", 5}, {"B", "no"}, {"M", 1}}})};
}

std::vector<Json> ForgedEnvelopes(int seat, int turn, int dealer, const std::vector<int>& cards,
                                  const std::string& room) {
    const auto envelope = [](const char* type, const char* code, Json data) {
        return Json{{"T", type}, {"W", code}, {"D", std::move(data)}};
    };
    const auto move = [&](int forTurn, int forSeat, Json moves) {
        return Json{{"I", "999"},
                    {"S", 5},
                    {"L", std::to_string(dealer)},
                    {"c", std::to_string(forTurn)},
                    {"i", std::to_string(forSeat)},
                    {"p", std::move(moves)}};
    };
    std::vector<Json> forged;
    for (int card : cards) {
        for (const char* type : {"G", "R"}) {
            forged.push_back(envelope(type, "E", move(turn, seat, {std::to_string(card)})));
        }
        forged.push_back(envelope("G", "E", move(turn + 1, (seat + 1) % 4, {std::to_string(card)})));
    }
    forged.push_back(envelope("G", "E", move(turn, seat, {"BID3.0", "BLIND_6"})));
    forged.push_back(envelope("G", "E", move(-1, -1, Json::array())));
    const Json profile{{"N", "Rogue"}, {"A", 0},   {"F", ""}, {"f", "0"}, {"L", "Oslo"}, {"P", "Android"},
                       {"S", ""},      {"Vs", ""}, {"Vn", 0}, {"Vf", 0},  {"Vd", 0},     {"V", false}};
    Json entry = profile;
    entry["I"] = HostilePeer::kUser;
    entry["B"] = false;
    entry["M"] = "1";
    forged.push_back(envelope("G", "P", Json::array({entry, entry, entry, entry})));
    for (const char* type : {"G", "R"}) {
        forged.push_back(envelope(type, "L", {{"R", "elsewhere"}}));
        forged.push_back(envelope(type, "L", Json::object()));
        forged.push_back(envelope(type, "J", {{"R", "elsewhere"}}));
    }
    // An invitation under the peer's own name is none of these: anyone may invite anyone, and it opens
    // over the table as the player's to answer.
    forged.push_back(envelope("R", "I", {{"s", 1}, {"T", "000111111200"}, {"A", "A"}, {"P", profile}}));
    Json confirmation = profile;
    confirmation["T"] = "000111111200";
    confirmation["R"] = room;
    forged.push_back(envelope("R", "C", confirmation));
    forged.push_back(envelope("R", "D", profile));
    forged.push_back(envelope("Q", "D", nullptr));
    forged.push_back(envelope("Q", "B", {{"s", 1}}));
    forged.push_back(envelope("R", "S", {{"R", "1"}}));
    forged.push_back(envelope("R", "O", Json::object()));
    forged.push_back(envelope("R", "H", Json::object()));
    forged.push_back(envelope("G", "T", Json::object()));
    forged.push_back(envelope("G", "Y", Json::object()));
    forged.push_back(envelope("R", "F", nullptr));
    forged.push_back(envelope("Q", "E", {{"c", std::to_string(turn)}}));
    for (int phraseSeat = 0; phraseSeat < 4; ++phraseSeat) {
        forged.push_back(envelope("G", "X", {{"P", std::to_string(phraseSeat)}, {"I", "3"}, {"T", "0"}}));
    }
    for (const Json& broken :
         {Json{{"T", 5}, {"W", "E"}, {"D", Json::object()}}, Json{{"T", "G"}}, Json{{"W", "E"}},
          Json::object(), Json{{"T", "G"}, {"W", "E"}}, Json{{"T", "G"}, {"W", "EE"}, {"D", Json::object()}},
          Json{{"T", Json::array({"G"})}, {"W", "E"}, {"D", Json::object()}}}) {
        forged.push_back(broken);
    }
    return forged;
}

}  // namespace faults
