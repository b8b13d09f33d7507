// The account screens over a backend that answers when the test says: what each field fault tells the
// player, and how the screens take the backend's answers.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/AppPrefs.h"
#include "data/LocalDataManager.h"
#include "engine/Scene.h"
#include "services/PlayerDataController.h"
#include "services/ServerHandler.h"
#include "ui/PopupUI.h"
#include "ui/ScreenManager.h"
#include "ui/ShellScene.h"
#include "ui/account/ChangeEmailScreen.h"
#include "ui/account/ChangePasswordScreen.h"
#include "ui/account/DeleteAccount.h"
#include "ui/account/LoginScreen.h"
#include "ui/account/RegisterScreen.h"

namespace uitest {
namespace {

using spades::ServerHandler;
using Response = ServerHandler::ResponseType;

// Records every request and holds its answer until the test gives it.
class ScriptedServer : public ServerHandler {
public:
    // Requests are kept in the order sent, as plain text that a test can compare whole. There is
    // one slot for each kind of callback, so a second request of a kind replaces the one still
    // waiting.
    std::vector<std::string> requests;
    Callback pending;
    BoolCallback pendingCheck;

    void LoginAsCustom(const std::string& email, const std::string& password, Callback callback) override {
        Hold("login " + email + " " + password, std::move(callback));
    }
    void ForgotPassword(const std::string& email, Callback callback) override {
        Hold("reset " + email, std::move(callback));
    }
    void RegisterCustom(const std::string& name, const std::string& email, const std::string& password,
                        Callback callback) override {
        // The bars between the fields make stray blanks visible: an untrimmed name would show up
        // as a blank before the first bar.
        Hold("register " + name + "|" + email + "|" + password, std::move(callback));
    }
    void ChangeEmail(const std::string& email, Callback callback) override {
        Hold("email " + email, std::move(callback));
    }
    void ChangePassword(const std::string& current, const std::string& fresh, Callback callback) override {
        Hold("password " + current + "|" + fresh, std::move(callback));
    }
    void ReAuthenticate(const std::string& email, const std::string& password,
                        BoolCallback callback) override {
        // Hold can't be used here because this callback takes a bool. Its own slot also keeps the
        // password check apart from the deletion that follows it.
        requests.push_back("reauthenticate " + email + " " + password);
        pendingCheck = std::move(callback);
    }
    void DeleteAccount(Callback callback) override { Hold("delete", std::move(callback)); }

    // The slot is emptied before the callback runs, so a request that the callback sends is held
    // as the new pending one and is not wiped afterwards. A request must be waiting when this is
    // called.
    void Answer(Response result) { std::exchange(pending, {})(result); }
    void AnswerCheck(bool confirmed) { std::exchange(pendingCheck, {})(confirmed); }

private:
    void Hold(std::string request, Callback callback) {
        requests.push_back(std::move(request));
        pending = std::move(callback);
    }
};

// Gives the ShowUI of every screen type the same signature, so that a table of cases can hold them
// as plain function pointers.
template <class Screen>
engine::Ref<engine::Object> Made() {
    return Screen::ShowUI();
}

class AccountScreens : public ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        // The preferences live in the folder that the base has just created, and the local data is
        // built on the preferences, so the order of these steps is fixed.
        prefs = std::make_unique<spades::AppPrefs>(folder, spades::LogSink{});
        save = std::make_unique<spades::LocalDataManager>(*prefs, spades::LogSink{});
        // The scene keeps the server; this pointer only lets the test reach it and must not be
        // deleted.
        server = engine::Scene::Create<ScriptedServer>(nullptr).Get();
        engine::Scene::Create<spades::PlayerDataController>(nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        // Undone in the opposite order: the local data goes before the preferences it refers to,
        // and the base comes last because it removes the folder.
        save.reset();
        prefs.reset();
        ShellScene::TearDown();
    }

    // Opens a screen and waits for its fade.
    template <class Screen>
    engine::Ref<Screen> Open() {
        auto screen = Screen::ShowUI();
        Seconds(0.6);
        return screen;
    }

    static void Fill(const engine::Object& screen, const std::string& field, const std::string& text) {
        screen.Find<engine::InputField>(field).SetText(text);
    }

    void Press(const engine::Object& screen, const std::string& button) {
        Tap(screen, button);
        // The tap only queues a press and a release; the screen reacts to them in this frame.
        Frames(1);
    }

    static std::string PopupText(const char* part) {
        const auto popup = spades::PopupUI::Instance();
        // With no popup the result is an empty string, so a missing popup shows up as a failed
        // comparison and not as a null access.
        return popup ? popup->Find<engine::Text>(part, engine::Presence::Optional).Value() : std::string();
    }

    // Closes the newest popup with its yes, once it has slid in.
    void AnswerPopup() {
        const auto popup = spades::PopupUI::Instance();
        // A failure here leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(popup);
        // Tap aims at where the button is at that moment, so the popup has to be at rest before
        // its position is read.
        Seconds(spades::PopupUI::kSlideSeconds + 0.1);
        Tap(*popup, "Yes");
        Seconds(0.7);
    }

    std::size_t StackSize() const { return spades::ScreenManager::Instance()->Screens().size(); }

    // Declared before `save`, so that `save` is destroyed first even without the resets in
    // TearDown.
    std::unique_ptr<spades::AppPrefs> prefs;
    std::unique_ptr<spades::LocalDataManager> save;
    ScriptedServer* server = nullptr;
};

// Each screen checks its fields before anything is sent; the first fault in the screen's order is told.
TEST_F(AccountScreens, AFieldFaultIsToldAndNothingIsSent) {
    struct Case {
        const char* what;
        engine::Ref<engine::Object> (*open)();
        // Pairs of field name and text. A field that isn't listed keeps what the screen opened
        // with, which is how the cases leave something blank.
        std::vector<std::pair<const char*, const char*>> fields;
        const char* button;
        spades::Wording message;
    };
    using namespace spades;
    // Some cases fix the order of the checks. An offensive name with no e-mail must be told that
    // fields are missing, so completeness is checked before wording; the same kind of name with
    // every field filled is told to retype it. The passwords differ only by a trailing blank,
    // which shows that the two are compared as typed.
    const Case cases[] = {
        {"login without an e-mail",
         &Made<LoginScreen>,
         {{"passwordInput", "pw"}},
         "Login",
         LoginScreen::kCompleteAll},
        {"login to an address with no domain",
         &Made<LoginScreen>,
         {{"emailInput", "ann@"}, {"passwordInput", "pw"}},
         "Login",
         LoginScreen::kRetypeEmail},
        {"reset for blanks",
         &Made<LoginScreen>,
         {{"emailInput", "   "}},
         "ForgotPassword",
         LoginScreen::kEnterEmail},
        {"register with a name of blanks",
         &Made<RegisterScreen>,
         {{"displayNameInput", "   "},
          {"emailInput", "a@b.org"},
          {"passwordInput", "pw"},
          {"locationInput", "Oslo"}},
         "Register",
         RegisterScreen::kCompleteAll},
        {"register an offensive name without an e-mail",
         &Made<RegisterScreen>,
         {{"displayNameInput", "Bullshit"}, {"passwordInput", "pw"}, {"locationInput", "Oslo"}},
         "Register",
         RegisterScreen::kCompleteAll},
        {"register an offensive name",
         &Made<RegisterScreen>,
         {{"displayNameInput", "CoolShitGuy"},
          {"emailInput", "a@b.org"},
          {"passwordInput", "pw"},
          {"locationInput", "Oslo"}},
         "Register",
         RegisterScreen::kRetypeName},
        {"register an offensive place",
         &Made<RegisterScreen>,
         {{"displayNameInput", "Ann"},
          {"emailInput", "a@b.org"},
          {"passwordInput", "pw"},
          {"locationInput", "f u c k"}},
         "Register",
         RegisterScreen::kRetypeLocation},
        {"an empty new e-mail", &Made<ChangeEmailScreen>, {}, "Confirm", ChangeEmailScreen::kTypeEmail},
        {"a new e-mail that is no address",
         &Made<ChangeEmailScreen>,
         {{"newEmail", "ann"}},
         "Confirm",
         ChangeEmailScreen::kNotValid},
        {"a new password of blanks",
         &Made<ChangePasswordScreen>,
         {{"newPassword", "  "}, {"confirmPassword", "  "}},
         "Confirm",
         ChangePasswordScreen::kTypePassword},
        {"a confirmation with a trailing blank",
         &Made<ChangePasswordScreen>,
         {{"newPassword", "pw2"}, {"confirmPassword", "pw2 "}},
         "Confirm",
         ChangePasswordScreen::kMismatch},
        {"deleting with a blank password",
         &Made<DeleteAccount>,
         {{"emailInput", "a@b.org"}},
         "Delete",
         DeleteAccount::kCompleteAll},
    };
    for (const Case& each : cases) {
        const auto screen = each.open();
        Seconds(0.6);
        ASSERT_TRUE(screen) << each.what;
        for (const auto& [field, text] : each.fields) {
            Fill(*screen, field, text);
        }
        Press(*screen, each.button);
        EXPECT_EQ(PopupText("Title"), "ALERT") << each.what;
        // Compared with the wording's built-in text, which is what is shown when no language
        // supplies another.
        EXPECT_EQ(PopupText("Message"), each.message.own) << each.what;
        // The streamed message is evaluated only when the check fails, that is when there is a
        // request, so front() is never called on an empty list.
        EXPECT_TRUE(server->requests.empty()) << each.what << ": " << server->requests.front();
        AnswerPopup();
        // The reference turns false once its object is destroyed, so this checks that the screen
        // outlived the popup.
        EXPECT_TRUE(screen) << each.what << ": the screen stays for another try";
        // All cases share one scene. Removing the screen and clearing the requests keeps a failure
        // in one case from spilling over into the next.
        engine::Scene::Destroy(*screen);
        Frames(1);
        server->requests.clear();
    }
}

// The name the device kept fills the form, but the stand-in that a device has before any name does not: typed
// into, it would become part of the player's name.
TEST_F(AccountScreens, TheRegistrationFormStartsWithTheKeptNameAndNeverWithTheStandIn) {
    for (const std::string_view kept :
         {std::string_view(spades::LocalDataManager::kNoName), std::string_view("Ann")}) {
        // Set before the screen opens, because the form takes the name while it is being shown.
        save->BackupName = std::string(kept);
        const auto screen = Open<spades::RegisterScreen>();
        const std::string shown = screen->Find<engine::InputField>("displayNameInput").Value();
        EXPECT_EQ(shown, kept == "Ann" ? "Ann" : "") << "kept " << kept;
        engine::Scene::Destroy(*screen);
        Frames(1);
    }
}

TEST_F(AccountScreens, ARegistrationSendsTheTrimmedFieldsAndToldOfAFailureKeepsThem) {
    const auto screen = Open<spades::RegisterScreen>();
    Fill(*screen, "displayNameInput", "  Ann  ");
    Fill(*screen, "emailInput", " ann@example.com ");
    // Only the outer blanks go: the request below has "pw 1", with the blank inside kept.
    Fill(*screen, "passwordInput", "  pw 1 ");
    // A real place whose name happens to contain an offensive word. It has to pass, while the
    // spaced-out word in the table above is refused. The place isn't part of the request, so only
    // the sending itself proves that it was accepted.
    Fill(*screen, "locationInput", "Scunthorpe");
    Press(*screen, "Register");
    ASSERT_EQ(server->requests, std::vector<std::string>{"register Ann|ann@example.com|pw 1"});
    server->Answer(Response::Failed);
    Frames(1);
    EXPECT_EQ(PopupText("Message"), spades::RegisterScreen::kFailed.own);
    EXPECT_FALSE(save->SavedPlayer.isRegistered);
    EXPECT_EQ(save->Coins(), 0);
    // The field still has its blanks, so trimming works on the values sent and not on the form.
    EXPECT_EQ(screen->Find<engine::InputField>("displayNameInput").Value(), "  Ann  ");
}

TEST_F(AccountScreens, ASignInWhileAnotherPopupIsOpenShowsNoSuccessAndLeavesTheScreens) {
    const auto screen = Open<spades::LoginScreen>();
    Fill(*screen, "emailInput", "ann@example.com");
    Fill(*screen, "passwordInput", "pw");
    Press(*screen, "Login");
    ASSERT_EQ(server->requests.size(), 1u);
    // Opened between the request and its answer, so the success arrives while this popup is the
    // newest one. A success popup would take its place and change the title read below.
    spades::PopupUI::ShowUI(spades::PopupType::PopupOneButton)->SetData("Logged Out", "", {}, {});
    server->Answer(Response::Success);
    Seconds(1);
    EXPECT_EQ(PopupText("Title"), "Logged Out");
    EXPECT_TRUE(screen);
    EXPECT_EQ(StackSize(), 1u);
}

// The busy indicator covers the screen from the yes until each answer; a refused password keeps the
// account, and so does a deletion that failed: the player stays signed in to it.
TEST_F(AccountScreens, ADeletionThatIsRefusedOrFailsKeepsTheAccountAndSaysSo) {
    // The stored address is set before the screen opens, since the form starts with it.
    save->SavedPlayer.email = "ann@example.com";
    save->SavedPlayer.isRegistered = true;
    const auto screen = Open<spades::DeleteAccount>();
    const auto email = screen->Find<engine::InputField>("emailInput");
    EXPECT_EQ(email.Value(), "ann@example.com");
    const auto loader = screen->Find<engine::Group>("loader");
    EXPECT_FALSE(loader.Visible());

    // Goes as far as the point where the password check is waiting: fills in the password, presses
    // Delete, and says yes to the confirmation. The test then decides the check with AnswerCheck.
    const auto confirmAndAnswer = [&](const char* password) {
        Fill(*screen, "passwordInput", password);
        Press(*screen, "Delete");
        EXPECT_EQ(PopupText("Title"), spades::DeleteAccount::kConfirmTitle.own);
        AnswerPopup();
        EXPECT_TRUE(loader.Visible());
    };
    confirmAndAnswer("wrong");
    server->AnswerCheck(false);
    Frames(1);
    EXPECT_FALSE(loader.Visible());
    EXPECT_EQ(PopupText("Message"), spades::DeleteAccount::kUnrecognized.own);
    // The message has to be closed before the second attempt, or it would still cover the screen's
    // Delete button.
    AnswerPopup();

    confirmAndAnswer("right");
    // The confirmed check sends the deletion from within its own callback, with no frame in
    // between. The assertion that follows makes sure that a deletion is waiting before Answer is
    // called.
    server->AnswerCheck(true);
    ASSERT_EQ(server->requests.back(), "delete");
    EXPECT_TRUE(loader.Visible()) << "the deletion is still under way";
    server->Answer(Response::Failed);
    Frames(1);
    EXPECT_FALSE(loader.Visible());
    EXPECT_EQ(PopupText("Message"), spades::DeleteAccount::kFailed.own);
    AnswerPopup();
    // The flag was set at the start of the test and must outlast both the refused password and the
    // failed deletion.
    EXPECT_TRUE(save->SavedPlayer.isRegistered);
    EXPECT_TRUE(screen);
}

}  // namespace
}  // namespace uitest
