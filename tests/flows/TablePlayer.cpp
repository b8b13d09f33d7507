/*
 * Drives a trick-taking card game by sending text commands to a driver process and reading back
 * what is on screen. Each look becomes a Screen, a flat list of objects that are searched by the
 * end of their path. Play resets the per-game state and repeats Step until the game is over, the
 * time is used up or a failure stops it. Step takes a fresh look, lets Note record it in the Game,
 * then answers the first dialog it recognises or else plays the card ChooseCard picks. Game time
 * moves only through Advance, so each tap is followed by enough of it for the screen to change.
 */
#include "flows/TablePlayer.h"

#include <algorithm>
#include <regex>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace flows {
namespace {

// Cut from the front of paths as a Screen is built, so checks such as
// starts_with("HouseRulesViewer/Panel/") work on the shortened form.
constexpr std::string_view kScreens = "CanvasUIRoot/DynamicObjects/";
constexpr std::string_view kHandCard = "Table/Board/Hand/card:";
constexpr std::string_view kBookCard = "Table/Board/card:";
// Card codes from 48 (0x30) up are trumps. Below that the high four bits hold the suit and the low
// four the rank: 37 is 0x25, suit 0x20 and rank 5.
constexpr int kTrumps = 48;
constexpr double kFrame = 1.0 / 60;
// Long enough for a screen's or a popup's way in or out.
constexpr double kSettle = 1.5;
constexpr double kDialogFade = 0.6;
// What the player waits between looks when nothing asks for an answer.
constexpr double kIdle = 1;
// Ten looks 0.1 s apart give a played card one second of game time to leave the hand.
constexpr double kLeaveHand = 0.1;
constexpr int kLooksToLeaveHand = 10;
// A turn left to itself runs out after its sixteen seconds on the countdown.
constexpr double kTurnRunsOut = 16.5;
// Where a flick starts, on the table above the hand and clear of every control, and how far it goes
// in one frame: far faster than the least speed that plays a card.
constexpr int kFlickX = 700, kFlickY = 1150, kFlickLength = 200;
// A drag holds the lifted card by its top, long enough to take it out of the fan, then carries it up
// the table past the play line in three steps.
constexpr float kGripAcross = 0.6f, kGripDown = 0.12f;
constexpr double kHold = 0.3, kDragStep = 0.05;
constexpr int kDragStepLength = 100, kDragSteps = 3;
// With a total of ten and a least adjustment of four, the misbid is possible only when the other
// side has bid six or less.
constexpr int kMisbidTotal = 10, kLeastAdjustment = 4, kMostBooks = 13;

// The score sheet alone and online, which closes itself after its countdown but may be closed sooner.
constexpr std::string_view kSheets[] = {"Results/Panel/", "ResultsMultiplayer/Panel/"};

// The path that begins the score sheet's objects on the screen; "" when no sheet shows.
std::string SheetOn(const Screen& screen) {
    // The Close button stands for the whole sheet. The returned prefix keeps its trailing slash,
    // so callers append an object's name directly.
    for (const std::string_view sheet : kSheets) {
        if (screen.Has(std::string(sheet) + "Close")) {
            return std::string(sheet);
        }
    }
    return "";
}

int SuitOf(int card) {
    return card >= kTrumps ? kTrumps : card & 0xF0;
}

// Trumps keep their whole code, which puts them above every side card: 49 stays 49, while a side
// card's rank is at most 15.
int Rank(int card) {
    return card >= kTrumps ? card : card & 0x0F;
}

std::vector<int> CardsUnder(const std::vector<Screen::Object>& objects, std::string_view kind) {
    std::vector<int> cards;
    for (const Screen::Object& object : objects) {
        const auto at = object.path.find(kind);
        // For the book, a path that also holds the hand's prefix is skipped, so a card in the hand
        // is never counted as played. The order of the result is the order of the objects on
        // screen.
        if (at != std::string::npos &&
            (kind != kBookCard || object.path.find(kHandCard) == std::string::npos)) {
            // stoi stops at the first character that is not a digit, so anything after the code in
            // the path is ignored; a path with no number there would throw.
            cards.push_back(std::stoi(object.path.substr(at + kind.size())));
        }
    }
    return cards;
}

// The number that follows `label` in a text, as in "<b>Them: 5</b>".
std::optional<int> NumberAfter(const std::string& text, const std::string& label) {
    std::smatch found;
    // The label goes into the pattern as it is, so characters special to a regex would act as
    // such. "Them: 5" gives 5; a label followed by a word instead of digits gives no number.
    if (std::regex_search(text, found, std::regex(label + R"(\s*(\d+))"))) {
        return std::stoi(found[1]);
    }
    return std::nullopt;
}

}  // namespace

Screen::Screen(const nlohmann::ordered_json& look) {
    // An answer without objects, such as the empty one Look passes on when the driver does not
    // reply, makes an empty screen on which every Has is false.
    if (!look.contains("objects")) {
        return;
    }
    for (const auto& each : look["objects"]) {
        Object object;
        object.path = each["path"].get<std::string>();
        if (object.path.starts_with(kScreens)) {
            object.path.erase(0, kScreens.size());
        }
        object.text = each.value("text", "");
        object.enabled = each.value("enabled", true);
        object.x = each["rect"][0].get<float>();
        object.y = each["rect"][1].get<float>();
        object.width = each["rect"][2].get<float>();
        object.height = each["rect"][3].get<float>();
        object.value = each.value("value", nlohmann::ordered_json());
        objects.push_back(std::move(object));
    }
}

const Screen::Object* Screen::Find(const std::string& name) const {
    const auto found = std::ranges::find_if(objects, [&name](const Object& object) {
        // The slash before the name forces a match on whole path parts: "Hand/card:5" finds
        // ".../Hand/card:5" but not ".../Hand/card:15". The pointer returned belongs to this
        // Screen and must not outlive it.
        return object.path == name || object.path.ends_with("/" + name);
    });
    return found == objects.end() ? nullptr : &*found;
}

std::string Screen::Text(const std::string& name) const {
    const Object* object = Find(name);
    return object ? object->text : std::string();
}

std::vector<int> Screen::Hand() const {
    return CardsUnder(objects, kHandCard);
}

std::vector<int> Screen::Book() const {
    return CardsUnder(objects, kBookCard);
}

std::vector<std::pair<std::string, std::string>> Screen::Popups() const {
    std::vector<std::pair<std::string, std::string>> popups;
    for (const Object& object : objects) {
        // Without a slash rfind gives npos, and adding one wraps it to 0, so the whole path is
        // taken as the name. PopupTwoButton is left out here; StartGame deals with it by name.
        const std::string last = object.path.substr(object.path.rfind('/') + 1);
        if (last.starts_with("Popup") && last != "PopupTwoButton") {
            popups.emplace_back(last, Text(object.path + "/Panel/Title"));
        }
    }
    return popups;
}

int TablePlayer::Game::Count(const std::string& title) const {
    return static_cast<int>(
        std::ranges::count_if(popups, [&title](const auto& p) { return p.second == title; }));
}

// A failure is recorded with EXPECT, which does not end the test, so callers carry on unless they
// check the result. The clock takes its value from the driver's answer and stays put when a
// command fails.
bool TablePlayer::Send(const std::string& command) {
    const auto answer = driver.Send(command);
    const bool ok = answer && (*answer)["ok"].get<bool>();
    EXPECT_TRUE(ok) << command << ": " << (answer ? answer->dump() : "no answer") << "\n"
                    << driver.ErrorOutput().substr(
                           driver.ErrorOutput().size() > 4000 ? driver.ErrorOutput().size() - 4000 : 0);
    if (ok && answer->contains("time")) {
        time = (*answer)["time"].get<double>();
    }
    return ok;
}

bool TablePlayer::Advance(double seconds) {
    return Send(fmt::format("advance {}", seconds));
}

// Asks the driver directly rather than through Send, so a missing answer adds no test failure of
// its own and just looks like an empty screen.
Screen TablePlayer::Look() {
    const auto look = driver.Send("look");
    return Screen(look ? *look : nlohmann::ordered_json{});
}

void TablePlayer::ToMainMenu(std::optional<int> seed) {
    if (seed) {
        Send(fmt::format("seed {}", *seed));
    }
    Advance(2.5);
    if (Look().Has("PushNotificationInfoAndroid/Close")) {
        Send("tap PushNotificationInfoAndroid/Close");
        Advance(kSettle);
    }
}

// Every tap is followed by a settling time, because the next command names a control on the screen
// that is just coming in. The screens are closed in the reverse of the order they were opened.
void TablePlayer::SetRules(const std::vector<std::pair<std::string, std::string>>& rules) {
    Send("tap MainMenu/bottomPanel/Options");
    Advance(kSettle);
    Send("tap OptionsMenu/Rules");
    Advance(kSettle);
    for (const auto& [control, value] : rules) {
        Send(fmt::format("set {} {}", control, value));
    }
    Send("tap HouseRulesMenu/Close");
    Advance(kSettle);
    Send("tap OptionsMenu/Close");
    Advance(kSettle);
}

long TablePlayer::MenuCoins(const Screen& menu) {
    std::string digits = menu.Text("MainMenu/Coins");
    // Keeps digits alone, so separators and any words drop out: "1,250" becomes 1250. A label that
    // is missing or has no digits gives -1, which can't be mistaken for an empty wallet.
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return digits.empty() ? -1 : std::stol(digits);
}

void TablePlayer::StartGame() {
    // The wallet has to be read before the tap, while the main menu is still showing.
    coinsBefore = MenuCoins(Look());
    Send("tap SinglePlayer");
    Advance(1);
    if (Look().Has("PopupTwoButton/Panel/No")) {
        // The offer to log in first, which a player alone at the table declines.
        Send("tap PopupTwoButton/Panel/No");
        Advance(1);
    }
}

void TablePlayer::Note(const Screen& screen, Game& game) {
    // A popup is noted when it appears; its title may come a frame after the popup itself.
    std::vector<std::string> kinds;
    // Popups are compared with those of the previous look by kind. One that stays up is noted
    // once, and one that goes away and comes back is noted again.
    for (const auto& [kind, title] : screen.Popups()) {
        kinds.push_back(kind);
        if (std::ranges::find(popupsOnScreen, kind) == popupsOnScreen.end()) {
            // A title still empty is filled in at a later look, in the newest entry of that kind,
            // which is why the search runs from the back.
            game.popups.emplace_back(kind, title);
        } else if (const auto noted = std::ranges::find(game.popups.rbegin(), game.popups.rend(), kind,
                                                        &std::pair<std::string, std::string>::first);
                   noted != game.popups.rend() && noted->second.empty()) {
            noted->second = title;
        }
    }
    popupsOnScreen = std::move(kinds);
    const std::string shown = SheetOn(screen);
    const bool sheet = !shown.empty();
    // Only the look at which a sheet first appears adds a header. The coins are overwritten by
    // each new sheet, so the last one's stay.
    if (sheet && !sheetOnScreen) {
        game.sheets.push_back(screen.Text(shown + "header"));
        game.coinsEarned = screen.Text(shown + "coinsEarned");
    }
    sheetOnScreen = sheet;
    // Once true, this and the next flag stay true for the rest of the game.
    game.timerSeen = game.timerSeen || screen.Has("TurnTimer/text");
    game.blindBid = game.blindBid || screen.Text("Header/BooksUs").find('B') != std::string::npos;
    // The header is read only while it is on screen, so the last scores seen survive after the
    // table has gone.
    if (screen.Has("GameSimulation/Header/ScoreUs")) {
        game.scoreUs = screen.Text("Header/ScoreUs");
        game.scoreThem = screen.Text("Header/ScoreThem");
        game.target = screen.Text("Header/ScoreTarget");
        game.hand = screen.Text("Header/handText");
    }
}

// The hand must not be empty; Step makes sure of that before calling.
int TablePlayer::ChooseCard(const Screen& screen, const Style& style, Game& game) const {
    std::vector<int> hand = screen.Hand();
    const std::vector<int> book = screen.Book();
    // Side cards come first by rank whatever their suit, then trumps, both rising: 51, 28, 5, 49
    // becomes 5, 28, 49, 51. With takeBooks the stable sort below turns that into 28, 5, 49, 51,
    // the trumps keeping their rising order.
    std::ranges::sort(hand, {}, [](int card) { return std::pair(card >= kTrumps, Rank(card)); });
    if (style.takeBooks) {
        // The highest cards first, trumps last: every book the player can take.
        std::ranges::stable_sort(hand, std::greater<>(),
                                 [](int card) { return card >= kTrumps ? 0 : Rank(card); });
    }
    if (book.empty()) {
        // The lowest side card leads: never a trump before spades are broken.
        return hand.front();
    }
    const int led = SuitOf(book.front());
    std::vector<int> follow;
    std::ranges::copy_if(hand, std::back_inserter(follow), [led](int card) { return SuitOf(card) == led; });
    // Needs a card that follows suit and one that does not. The size check guarantees that the
    // search below finds a card, so its result can be dereferenced.
    if (style.renegeOnce && !renegeDone && !follow.empty() && follow.size() < hand.size()) {
        game.reneged = true;
        return *std::ranges::find_if(hand, [led](int card) { return SuitOf(card) != led; });
    }
    return follow.empty() ? hand.front() : follow.front();
}

// The card must already be selected. The touch commands are spread over separate frames by the
// Advance between them, and y falls as the finger goes up the table.
bool TablePlayer::PlayCard(const Screen& screen, int card, PlayBy playBy) {
    switch (playBy) {
        case PlayBy::Button:
            Send("tap playButton");
            break;
        case PlayBy::Flick:
            Send(fmt::format("down {} {}", kFlickX, kFlickY));
            Advance(kFrame);
            Send(fmt::format("move {} {}", kFlickX, kFlickY - kFlickLength));
            Advance(kFrame);
            Send("up");
            Advance(kFrame);
            break;
        case PlayBy::Drag: {
            // Looked up before the finger goes down, so giving up here leaves no touch held. A
            // card at y 1300 and 300 high is gripped at 1336, then carried to 1236, 1136 and 1036.
            const Screen::Object* lifted = screen.Find(fmt::format("Hand/card:{}", card));
            if (!lifted) {
                return false;
            }
            const int x = static_cast<int>(lifted->x + lifted->width * kGripAcross);
            const int y = static_cast<int>(lifted->y + lifted->height * kGripDown);
            Send(fmt::format("down {} {}", x, y));
            Advance(kHold);
            for (int step = 1; step <= kDragSteps; ++step) {
                Send(fmt::format("move {} {}", x, y - step * kDragStepLength));
                Advance(kDragStep);
            }
            Send("up");
            Advance(kFrame);
            break;
        }
    }
    // The card leaves the hand on the frames after the play is confirmed; online, once the relay has
    // carried the move back.
    for (int look = 0; look < kLooksToLeaveHand; ++look) {
        Advance(kLeaveHand);
        if (!Look().Has(fmt::format("Hand/card:{}", card))) {
            return true;
        }
    }
    return false;
}

// The checks run in order and the first match ends the step, so one look gets at most one answer.
// The card is played only when no dialog, popup or sheet claimed the look.
bool TablePlayer::Step(const Style& style, Game& game) {
    const Screen screen = Look();
    Note(screen, game);
    const auto popups = screen.Popups();
    const bool prompt = std::ranges::any_of(popups, [](const auto& p) { return p.second == "PLAY AGAIN?"; });
    if (prompt) {
        // The prompt is answered once it has slid in, as a finger can't hit a button on the move.
        Advance(kSettle);
        Send(style.playAgain ? "tap PopupTwoButtonWithTitleOnly/Panel/Yes"
                             : "tap PopupTwoButtonWithTitleOnly/Panel/No");
        game.over = true;
        return Advance(kSettle);
    }
    if (screen.Has("HouseRulesViewer/Panel/Close")) {
        // Cleared first, so opening the viewer again replaces the list instead of adding to it.
        game.rulesShown.clear();
        for (const Screen::Object& object : screen.Objects()) {
            if (object.path.starts_with("HouseRulesViewer/Panel/") && !object.text.empty()) {
                game.rulesShown.push_back(object.path.substr(object.path.rfind('/') + 1) + "=" + object.text);
            }
        }
        Send("tap HouseRulesViewer/Panel/Close");
        return Advance(kDialogFade);
    }
    if (screen.Has("RenegReview/Panel/Close")) {
        game.reviewed = true;
        Send("tap RenegReview/Panel/Close");
        return Advance(kDialogFade);
    }
    if (screen.Has("PopupReneg/Panel/Yes")) {
        Send("tap PopupReneg/Panel/Yes");
        return Advance(kSettle);
    }
    // The check is for the chosen button itself, so the dialog is answered only when it offers
    // that choice.
    if (screen.Has("PlayerBlindBidDialog/Panel/" + style.blind)) {
        Send("tap PlayerBlindBidDialog/Panel/" + style.blind);
        return Advance(kDialogFade);
    }
    if (screen.Has("BidScreen/Bid")) {
        const Screen::Object* slider = screen.Find("BidScreen/slider");
        // A disabled slider is left alone, and the bid goes in with whatever the dialog has set.
        if (style.bid && slider && slider->enabled) {
            Send(fmt::format("set BidScreen/slider {}", *style.bid));
        }
        Send("tap BidScreen/Bid");
        return Advance(kDialogFade);
    }
    if (screen.Has("PlayerAdjustBid/Bid")) {
        // The misbid wins over firstAdjustTo, which wins over adjustTo. With none of them the
        // slider is not touched.
        std::optional<int> total =
            adjustments == 0 && style.firstAdjustTo ? style.firstAdjustTo : style.adjustTo;
        if (style.misbidOnce && !misbidDone) {
            const auto them = NumberAfter(screen.Text("PlayerAdjustBid/themBidText"), "Them:");
            // If they bid 5, the total becomes 5 and both sides make ten. If they bid 7, only 3
            // would be left, under the least allowed, so the misbid waits for a later adjustment.
            if (them && kMisbidTotal - *them >= kLeastAdjustment) {
                total = kMisbidTotal - *them;
                misbidDone = true;
            }
        }
        ++adjustments;
        if (total) {
            Send(fmt::format("set PlayerAdjustBid/slider {}",
                             std::clamp(*total, kLeastAdjustment, kMostBooks)));
        }
        Send("tap PlayerAdjustBid/Bid");
        return Advance(kDialogFade);
    }
    if (const std::string sheet = SheetOn(screen); !sheet.empty()) {
        Send("tap " + sheet + "Close");
        return Advance(kDialogFade);
    }
    const std::vector<int> hand = screen.Hand();
    const bool counting = screen.Has("playerPlayTimerSlot/TurnTimer/text");
    // With the turn timer the player's own countdown says whose turn it is; without it the player
    // touches a card and sees whether the hand takes it.
    const bool mayBeTurn = counting || !game.timerSeen;
    // A book of four cards is complete, so the player waits for it to be cleared before choosing
    // again.
    if (hand.empty() || !popups.empty() || screen.Book().size() >= 4 || !mayBeTurn) {
        Advance(kIdle);
        return false;
    }
    if (counting && turnsLeftToRunOut != 0 && style.turnsToLetRunOut > 0) {
        // -1 means the count has not begun. With two turns to let run out it goes from -1 to 1,
        // then 0, and at 0 the player plays the turns that follow.
        turnsLeftToRunOut = turnsLeftToRunOut < 0 ? style.turnsToLetRunOut - 1 : turnsLeftToRunOut - 1;
        return Advance(kTurnRunsOut);
    }
    const int card = ChooseCard(screen, style, game);
    // Sent past the wrapper on purpose: a refused tap is an expected answer here and must not fail
    // the test.
    const auto tapped = driver.Send(fmt::format("tap card:{}", card));
    const Screen selected = Look();
    if (!tapped || !(*tapped)["ok"].get<bool>() || !selected.Has("playButton")) {
        // Not the player's turn: the hand takes no touch.
        Advance(kIdle);
        return false;
    }
    if (PlayCard(selected, card, style.playBy)) {
        // Counted only when the card has left the hand. A card that stayed is tried again at the
        // next step, as true is returned either way.
        ++game.cardsPlayed;
        renegeDone = renegeDone || game.reneged;
    }
    return true;
}

// Resets what is remembered between looks but not the clock, so the limit counts from the current
// time. It is checked between steps, and a long step may run past it.
TablePlayer::Game TablePlayer::Play(const Style& style, double seconds) {
    Game game;
    adjustments = 0;
    turnsLeftToRunOut = -1;
    renegeDone = false;
    misbidDone = false;
    popupsOnScreen.clear();
    sheetOnScreen = false;
    const double end = time + seconds;
    while (!game.over && time < end && !::testing::Test::HasFatalFailure()) {
        // This check ends the loop when the driver is gone: the clock then stands still and would
        // never reach the end. Any failure already recorded in the test counts, so play stops at
        // the first step that returns false.
        if (!Step(style, game) && ::testing::Test::HasFailure()) {
            break;
        }
    }
    if (!game.over) {
        const Screen last = Look();
        for (const Screen::Object& object : last.Objects()) {
            game.lastScreen += object.path + (object.text.empty() ? "" : "=" + object.text) + "\n";
        }
        // Each object adds at least a line break, so an empty text means the look showed nothing,
        // and the end of the driver's log is kept instead.
        if (game.lastScreen.empty()) {
            const std::string log = driver.ErrorOutput();
            game.lastScreen =
                "the driver is gone; its log ends:\n" + log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
        }
    }
    return game;
}

}  // namespace flows
