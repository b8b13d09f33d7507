// A slot's invite link made short through the dynamic-link service, and a short link that reaches the
// device read back to the invite that it stands for.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "multiplayer/FakeTransport.h"
#include "support/FakeDynamicLinks.h"
#include "ui/ShellScene.h"
#include "ui/lobby/DynamicLinkHandler.h"

namespace {

using spades::DynamicLinkHandler;
using spadestest::FakeDynamicLinks;

const spades::DynamicLinkSettings kSettings{
    .BundleID = "com.example.cards",
    .BaseLink = "http://127.0.0.1:8470/l/",
    .DeepLink = "http://127.0.0.1:8470/invited/",
    .AppStoreID = "1234",
};
// Written out in full because the order of the query is part of what is checked. The bundle id
// appears twice, as apn and ibi, the store id is isi, and link ends with the slot and the user,
// "1/ann-7".
constexpr auto kLongLinkOfSlot1 =
    "http://127.0.0.1:8470/l/?afl=&amv=0&apn=com.example.cards&ibi=com.example.cards&ifl=&ipfl=&efr=1"
    "&isi=1234&link=http://127.0.0.1:8470/invited/1/ann-7";

class ShortInviteLinks : public uitest::ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        // The handler is built on the transport, so the transport has to be created first.
        transport = engine::Scene::Create<spades::testing::FakeTransport>(nullptr);
        // The handler owns its FakeDynamicLinks, but that object works on the shared `service`,
        // through which a test changes the answers and counts the requests after the handler is
        // built.
        handler = engine::Scene::Create<DynamicLinkHandler>(nullptr, *transport, kSettings,
                                                            std::make_unique<FakeDynamicLinks>(service));
    }

    // The links handed to the callback once the frames have run.
    std::vector<std::string> Generate(int slot, const std::string& userId) {
        // A list and not a single string, so a callback that never runs and one that runs twice
        // both differ from the one link expected.
        std::vector<std::string> handed;
        handler->GenerateDynamicLink(slot, userId,
                                     [&handed](const std::string& link) { handed.push_back(link); });
        // The callback writes to a local of this method, so the link has to arrive within these
        // frames, before the return.
        Frames(3);
        return handed;
    }

    engine::Ref<spades::testing::FakeTransport> transport;
    std::shared_ptr<FakeDynamicLinks::Service> service = std::make_shared<FakeDynamicLinks::Service>();
    engine::Ref<DynamicLinkHandler> handler;
};

TEST_F(ShortInviteLinks, AreAskedForOncePerSlotAndUserAndThenComeFromTheCache) {
    service->shortLink = "http://127.0.0.1:8470/l/Ab3dEf6hIj9k";
    EXPECT_EQ(Generate(1, "ann-7"), std::vector<std::string>{*service->shortLink});
    ASSERT_EQ(service->asked, std::vector<std::string>{kLongLinkOfSlot1})
        << "the long link and its query order";

    // The service would now give another link, so getting the first one again proves that it
    // wasn't asked.
    service->shortLink = "http://127.0.0.1:8470/l/another";
    EXPECT_EQ(Generate(1, "ann-7"), std::vector<std::string>{"http://127.0.0.1:8470/l/Ab3dEf6hIj9k"});
    EXPECT_EQ(service->asked.size(), 1U) << "the second answer comes from the cache";

    EXPECT_EQ(Generate(2, "ann-7"), std::vector<std::string>{"http://127.0.0.1:8470/l/another"});
    EXPECT_EQ(service->asked.size(), 2U) << "another slot is another link";
}

TEST_F(ShortInviteLinks, ThatTheServiceCantMakeHandOverTheLongLinkAndAreAskedForAgain) {
    // The log may hold errors from before this test, so only the difference counts. `shortLink` is
    // left unset here, which makes the service fail.
    const int errors = engine::Log::ErrorCount();
    EXPECT_EQ(Generate(1, "ann-7"), std::vector<std::string>{kLongLinkOfSlot1});
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1) << "the failure is written to the log";

    // The service works from now on. Had the long link been cached after the failure, this call
    // would return it again and the count of requests would stay at 1.
    service->shortLink = "http://127.0.0.1:8470/l/Ab3dEf6hIj9k";
    EXPECT_EQ(Generate(1, "ann-7"), std::vector<std::string>{*service->shortLink});
    EXPECT_EQ(service->asked.size(), 2U) << "a long link handed over is not kept as the slot's short link";
}

TEST_F(ShortInviteLinks, ThatReachTheDeviceAskTheInviterForItsRoom) {
    transport->IsConnected = true;
    // The short link carries neither slot nor user. Both come from the link that the service reads
    // it as, here slot 2 and ann-7.
    service->readsAs["http://127.0.0.1:8470/l/Ab3dEf6hIj9k"] = "http://127.0.0.1:8470/invited/2/ann-7";
    handler->ReceiveLink("http://127.0.0.1:8470/l/Ab3dEf6hIj9k");
    Frames(3);
    ASSERT_EQ(transport->sent.size(), 1U);
    // A sent message starts with the receiver's id and a space, so this shows that the request
    // goes to the inviter.
    EXPECT_TRUE(transport->sent[0].starts_with("ann-7 ")) << transport->sent[0];
    EXPECT_NE(transport->sent[0].find(R"("s":2)"), std::string::npos) << transport->sent[0];
}

}  // namespace
