/*
 * Checks three device services: which addresses may be opened as pages, how reachability is judged
 * and overridden, and whether the clipboard gives back its text. The address rules are tables of
 * plain values, while reachability and clipboard go through the objects that the Make functions
 * return, so those tests touch the interfaces and clipboard of the machine they run on.
 */
#include <gtest/gtest.h>

#include "platform/Clipboard.h"
#include "platform/InterfaceReachability.h"
#include "platform/PageOpener.h"

namespace platform {
namespace {

TEST(PageOpenerTest, OpensOnlyWebPagesAndTheShareSheetsMail) {
    using enum PageRequester;
    struct Case {
        const char* address;
        PageRequester requester;
        bool openable;
    } cases[] = {
        {"https://example.org/how-to-play", Game, true},
        {"http://example.org/news?id=3", Game, true},
        {"HTTPS://EXAMPLE.ORG/", Game, true},
        {"  https://example.org/  ", Game, true},
        {"mailto:friend@example.org?subject=Valkrin%20Game", ShareSheet, true},
        {"mailto:friend@example.org", Game, false},
        {"NO INTERNET", Game, false},
        {"file:///etc/passwd", Game, false},
        {"javascript:alert(1)", ShareSheet, false},
        {"intent://scan/#Intent;scheme=zxing;end", Game, false},
        {"ftp://example.org/", Game, false},
        {"https://", Game, false},
        {"", Game, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PageOpener::Openable(test.address, test.requester).has_value(), test.openable)
            << test.address;
    }
}

// The whole 127.x.x.x range counts as loopback, as do the bracketed IPv6 form and the host name in
// capitals. An empty server address is not loopback.
TEST(ReachabilityTest, LoopbackCountsOnlyForALoopbackServer) {
    struct Case {
        const char* server;
        bool loopback;
    } cases[] = {
        {"http://127.0.0.1:8080", true},
        {"http://127.3.2.1", true},
        {"http://[::1]:8080/", true},
        {"http://LOCALHOST:80", true},
        {"https://example.org", false},
        {"http://192.0.2.7", false},
        {"", false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(InterfaceReachability::IsLoopbackServer(test.server), test.loopback) << test.server;
    }
    // The loopback interface is up wherever the tests run.
    EXPECT_TRUE(MakeInterfaceReachability("http://127.0.0.1:8080")->IsReachable());
}

TEST(ReachabilityTest, OverrideReplacesTheInterfacesUntilCleared) {
    const std::unique_ptr<Reachability> reachability = MakeInterfaceReachability("http://127.0.0.1:8080");
    reachability->SetOverride(false);
    EXPECT_FALSE(reachability->IsReachable());
    reachability->SetOverride(true);
    EXPECT_TRUE(reachability->IsReachable());
    // An empty override hands the decision back to the interfaces, so the final true comes from
    // the loopback interface and not from the earlier SetOverride(true).
    reachability->SetOverride(std::nullopt);
    EXPECT_TRUE(reachability->IsReachable());
}

TEST(ClipboardTest, KeepsTheTextThatWasSet) {
    const std::unique_ptr<Clipboard> clipboard = MakeSystemClipboard();
    // The escapes are the three UTF-8 bytes of a single character, so the comparison also shows
    // that text beyond ASCII survives the round trip.
    clipboard->SetText("Room 482913 \xE2\x99\xA0");
    EXPECT_EQ(clipboard->Text(), "Room 482913 \xE2\x99\xA0");
}

}  // namespace
}  // namespace platform
