#include "Driver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "SceneLook.h"
#include "TableReport.h"
#include "Watch.h"
#include "ads/AdManager.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/DeviceReports.h"
#include "engine/Object.h"
#include "engine/PendingWork.h"
#include "engine/PictureLoads.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "multiplayer/ChatRelayHandler.h"
#include "services/AuthenticationController.h"
#include "services/PlayerDataController.h"
#include "ui/PopupUI.h"
#include "ui/account/ChangeEmailScreen.h"
#include "ui/account/ChangePasswordScreen.h"
#include "ui/account/DeleteAccount.h"
#include "ui/account/LoginScreen.h"
#include "ui/account/RegisterScreen.h"
#include "ui/chat/SmackTalk.h"
#include "ui/goals/GoalInstructionsUI.h"
#include "ui/goals/GoalsUI.h"
#include "ui/locations/BankMenu.h"
#include "ui/locations/LocationsUI.h"
#include "ui/options/AudioMenu.h"
#include "ui/options/HouseRulesMenu.h"
#include "ui/options/OptionsMenu.h"
#include "ui/options/TutorialMenu.h"
#include "ui/store/AvatarBling.h"
#include "ui/store/Decks.h"
#include "ui/store/TableSelectionMenu.h"

namespace driver {
namespace {

// How long a frame waits for outstanding answers before it goes on without them.
constexpr int kLongestWaitMs = 10000;
constexpr double kLongestAdvance = 3600;
constexpr double kNanosecondsPerMillisecond = 1e6;

// The resident size of this process, from the system's report of it; 0 where there is none.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stol(line.substr(line.find_first_of("0123456789")));
        }
    }
    return 0;
}

Driver::Answer Ok() {
    return {{"ok", true}};
}

Driver::Answer Error(std::string text) {
    return {{"ok", false}, {"error", std::move(text)}};
}

std::optional<double> Number(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> OnOff(const std::vector<std::string>& words) {
    if (words.size() == 2 && words[1] == "on") {
        return true;
    }
    if (words.size() == 2 && words[1] == "off") {
        return false;
    }
    return std::nullopt;
}

QPointF ToWindow(engine::Vec2 canvas) {
    return engine::Runtime::Instance().CanvasRoot()->mapToScene(QPointF(canvas.x, canvas.y));
}

bool IsInside(QQuickItem* item, QQuickItem* ancestor) {
    for (; item != nullptr; item = item->parentItem()) {
        if (item == ancestor) {
            return true;
        }
    }
    return false;
}

// Scrolls every list that holds the item until the item lies inside it.
void ScrollIntoView(QQuickItem* item) {
    QQuickItem* canvas = engine::Runtime::Instance().CanvasRoot();
    for (QQuickItem* each = item->parentItem(); each != nullptr && each != canvas;
         each = each->parentItem()) {
        if (each->metaObject()->indexOfProperty("contentY") < 0 ||
            each->metaObject()->indexOfProperty("contentHeight") < 0) {
            continue;
        }
        const QRectF rect = item->mapRectToItem(each, QRectF(0, 0, item->width(), item->height()));
        const double contentY = each->property("contentY").toDouble();
        const double most = std::max(0.0, each->property("contentHeight").toDouble() - each->height());
        double wanted = contentY;
        if (rect.top() < 0) {
            wanted = contentY + rect.top();
        } else if (rect.bottom() > each->height()) {
            wanted = contentY + rect.bottom() - each->height();
        }
        each->setProperty("contentY", std::clamp(wanted, 0.0, most));
    }
}

// What a finger at the canvas point would press instead of the seen object, if anything; "" when it
// would press nothing at all, as outside a turned card's corners.
std::optional<std::string> CoveredAt(const Seen& seen, engine::Vec2 point) {
    QQuickItem* top = SceneLook::TopmostAt(point);
    if (seen.item != nullptr) {
        if (top == nullptr || IsInside(top, seen.item) || IsInside(seen.item, top)) {
            return std::nullopt;
        }
        return SceneLook::PathOf(top);
    }
    if (top != nullptr) {
        return SceneLook::PathOf(top);
    }
    if (!seen.object || seen.object->GetCollider() == nullptr) {
        return std::nullopt;
    }
    const engine::Vec3 world = engine::Canvas::ToWorld(point);
    const auto hit = engine::Collider::RayCast({world.x, world.y});
    if (hit == seen.object) {
        return std::nullopt;
    }
    return hit ? hit->Name() : std::string();
}

// Where a finger would press the seen object: its centre, or else the point of a grid over it nearest the
// centre that reaches it, as the visible strip of a card in a fan. None when no point does; `cover` then
// names what lies over its centre.
constexpr int kFingerGrid = 9;

std::optional<engine::Vec2> FingerPoint(const Seen& seen, std::string* cover) {
    const engine::Vec2 centre = seen.Centre();
    const auto atCentre = CoveredAt(seen, centre);
    if (!atCentre) {
        return centre;
    }
    *cover = atCentre->empty() ? std::string("nothing") : *atCentre;
    std::vector<engine::Vec2> points;
    for (int i = 0; i < kFingerGrid; ++i) {
        for (int j = 0; j < kFingerGrid; ++j) {
            points.push_back({seen.x + seen.width * (i + 0.5f) / kFingerGrid,
                              seen.y + seen.height * (j + 0.5f) / kFingerGrid});
        }
    }
    const auto distance = [centre](engine::Vec2 p) {
        return (p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y);
    };
    std::ranges::stable_sort(points, {}, distance);
    for (const engine::Vec2 point : points) {
        if (!CoveredAt(seen, point)) {
            return point;
        }
    }
    return std::nullopt;
}

}  // namespace

const Driver::Command Driver::kCommands[] = {
    {"advance", &Driver::Advance}, {"look", &Driver::Look},
    {"tap", &Driver::Tap},         {"type", &Driver::Type},
    {"set", &Driver::Set},         {"down", &Driver::Down},
    {"move", &Driver::Move},       {"up", &Driver::Up},
    {"shot", &Driver::Shot},       {"seed", &Driver::Seed},
    {"network", &Driver::Network}, {"pause", &Driver::Pause},
    {"link", &Driver::Link},       {"quit", &Driver::Quit},
    {"popup", &Driver::Popup},     {"open", &Driver::Open},
    {"clear", &Driver::Clear},     {"logout", &Driver::Logout},
    {"ads", &Driver::Ads},         {"register", &Driver::Register},
    {"window", &Driver::Window},   {"frames", &Driver::Frames},
    {"until", &Driver::Until},     {"table", &Driver::Table},
    {"scores", &Driver::Scores},   {"reach", &Driver::Reach},
};

Driver::Answer Driver::Handle(std::string_view line) {
    std::istringstream in{std::string(line)};
    Words words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    if (words.empty()) {
        return Error("empty command");
    }
    for (const Command& command : kCommands) {
        if (command.name == words[0]) {
            // The text after the command word, for commands that take free text.
            const auto start = line.find(words[0]) + words[0].size();
            std::string_view rest = line.substr(std::min(start + 1, line.size()));
            Answer answer = (this->*command.run)(words, rest);
            // What the command's last frame left to do is done before the next command looks, and the
            // pictures that it asked for are in place.
            QCoreApplication::processEvents();
            engine::PictureLoads::Settle(kLongestWaitMs);
            return answer;
        }
    }
    return Error("unknown command '" + words[0] + "'");
}

// A round trip to the relay, by the clock on the wall: what this device sent has reached the relay and what
// the relay sent before the answer has been handed to the game. Devices stepped in turn then meet each
// other's messages at the same frames on every run, however busy the machine.
void Driver::CatchUpWithRelay() {
    auto* relay = dynamic_cast<spades::ChatRelayHandler*>(spades::MultiplayerHandler::Instance());
    if (relay == nullptr) {
        return;
    }
    // A relay that left the last round trip unanswered (stopped, or gone) is not waited for again until
    // it answers that one.
    if (relayTrip && !relayTrip->IsCompleted()) {
        relay->HandOnArrivals();
        return;
    }
    relayTrip = relay->RoundTrip();
    QElapsedTimer waited;
    waited.start();
    while (!relayTrip->IsCompleted() && waited.elapsed() < kLongestWaitMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        relay->HandOnArrivals();
    }
}

void Driver::Frame() {
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents();
    while (engine::PendingWork::Count() > 0 && waited.elapsed() < kLongestWaitMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    QElapsedTimer work;
    work.start();
    engine::Runtime::Instance().Step(engine::Runtime::kFrameSeconds);
    frameWork.push_back(static_cast<double>(work.nsecsElapsed()) / kNanosecondsPerMillisecond);
}

Driver::Answer Driver::Advance(const Words& words, std::string_view) {
    const auto seconds = words.size() == 2 ? Number(words[1]) : std::nullopt;
    if (!seconds || *seconds < 0 || *seconds > kLongestAdvance) {
        return Error("advance takes a number of seconds from 0 to 3600");
    }
    const auto frames = static_cast<long>(std::lround(*seconds / engine::Runtime::kFrameSeconds));
    CatchUpWithRelay();
    for (long i = 0; i < frames && !engine::Runtime::Instance().QuitRequested(); ++i) {
        Frame();
    }
    CatchUpWithRelay();
    Answer answer = Ok();
    answer["time"] = engine::Time::Real();
    return answer;
}

// `until SECONDS NAME...`: runs frames as `advance` does until one of the named parts of the screen
// shows that did not show the frame before, for at most SECONDS. The answer's "shown" is that part's
// path, or null when the time ran out first. A player who waits for the next thing to do asks this
// instead of looking again and again.
Driver::Answer Driver::Until(const Words& words, std::string_view) {
    const auto seconds = words.size() >= 3 ? Number(words[1]) : std::nullopt;
    if (!seconds || *seconds < 0 || *seconds > kLongestAdvance) {
        return Error("until takes a number of seconds from 0 to 3600 and the names to wait for");
    }
    Watch watch(Words(words.begin() + 2, words.end()));
    const auto frames = static_cast<long>(std::lround(*seconds / engine::Runtime::kFrameSeconds));
    std::string shown;
    CatchUpWithRelay();
    for (long i = 0; i < frames && shown.empty() && !engine::Runtime::Instance().QuitRequested(); ++i) {
        Frame();
        shown = watch.NewlyShown();
    }
    CatchUpWithRelay();
    Answer answer = Ok();
    answer["time"] = engine::Time::Real();
    answer["shown"] = shown.empty() ? Answer() : Answer(shown);
    return answer;
}

Driver::Answer Driver::Look(const Words&, std::string_view) {
    Answer objects = Answer::array();
    for (const Seen& seen : SceneLook::Everything()) {
        objects.push_back(seen.ToJson());
    }
    Answer answer = Ok();
    answer["objects"] = std::move(objects);
    return answer;
}

namespace {

// What a tap presses: the object's path, and the canvas point where a finger reaches it.
struct Aim {
    std::string path;
    engine::Vec2 point;
};

// The object that `tap NAME [N]` presses and the point where a finger would press it, or why it can't;
// a list that holds it is scrolled first when `scroll` says so. A name may hold spaces (a table's title);
// a whole number after it says which of the objects of that name.
std::variant<Aim, std::string> AimAt(const std::vector<std::string>& words, bool scroll) {
    if (words.size() < 2) {
        return words[0] + " takes a name and, optionally, which one (from 0)";
    }
    const auto last = Number(words.back());
    const bool counted = words.size() >= 3 && last && *last >= 0 && *last == std::floor(*last);
    const auto index = counted ? *last : 0.0;
    std::string name = words[1];
    for (std::size_t i = 2; i + (counted ? 1 : 0) < words.size(); ++i) {
        name += " " + words[i];
    }
    auto found = SceneLook::Named(name);
    const auto n = static_cast<std::size_t>(index);
    if (n >= found.size()) {
        return fmt::format("no visible '{}' (found {})", name, found.size());
    }
    if (scroll && found[n].item != nullptr) {
        ScrollIntoView(found[n].item);
        found = SceneLook::Named(name);
        if (n >= found.size()) {
            return "'" + name + "' went away while scrolled into view";
        }
    }
    const Seen& target = found[n];
    if (!target.enabled) {
        return "'" + target.path + "' is disabled";
    }
    std::string cover;
    const auto point = FingerPoint(target, &cover);
    if (!point) {
        return "'" + target.path + "' is covered by '" + cover + "'";
    }
    return Aim{target.path, *point};
}

// The first visible object of the name, when it is an enabled input field (`field`) or an enabled control
// of any kind; or why it can't be given a value.
std::variant<Seen, std::string> ValueControl(const std::string& name, bool field) {
    auto found = SceneLook::Named(name);
    if (found.empty() || found[0].item == nullptr ||
        (field ? !found[0].value.is_string() : found[0].value.is_null())) {
        return (field ? "no visible input field '" : "no visible control '") + name + "'";
    }
    if (!found[0].enabled) {
        return "'" + found[0].path + "' is disabled";
    }
    return std::move(found[0]);
}

// A key pressed and let go on the window, as a keyboard sends it.
void PressKey(QWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QGuiApplication::sendEvent(window, &press);
    QGuiApplication::sendEvent(window, &release);
}

}  // namespace

Driver::Answer Driver::Tap(const Words& words, std::string_view) {
    auto aim = AimAt(words, true);
    if (const auto* error = std::get_if<std::string>(&aim)) {
        return Error(*error);
    }
    const Aim& target = std::get<Aim>(aim);
    Mouse(QEvent::MouseButtonPress, target.point);
    Frame();
    Mouse(QEvent::MouseButtonRelease, target.point);
    Frame();
    Answer answer = Ok();
    answer["path"] = target.path;
    return answer;
}

// Whether `tap` would press the object now, without pressing it or scrolling to it.
Driver::Answer Driver::Reach(const Words& words, std::string_view) {
    auto aim = AimAt(words, false);
    if (const auto* error = std::get_if<std::string>(&aim)) {
        return Error(*error);
    }
    Answer answer = Ok();
    answer["path"] = std::get<Aim>(aim).path;
    return answer;
}

Driver::Answer Driver::Type(const Words& words, std::string_view rest) {
    if (words.size() < 2) {
        return Error("type takes a field's name and the text");
    }
    const auto field = ValueControl(words[1], true);
    if (const auto* error = std::get_if<std::string>(&field)) {
        return Error(*error);
    }
    const std::string_view text = rest.substr(std::min(rest.size(), words[1].size() + 1));
    std::get<Seen>(field).item->forceActiveFocus();
    QWindow* window = engine::Runtime::Instance().Window();
    for (const QChar c : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) {
        PressKey(window, Qt::Key_unknown, Qt::NoModifier, QString(c));
    }
    Frame();
    return Ok();
}

// Empties a field as a player would: everything selected, then one backspace.
Driver::Answer Driver::Clear(const Words& words, std::string_view) {
    if (words.size() != 2) {
        return Error("clear takes a field's name");
    }
    const auto field = ValueControl(words[1], true);
    if (const auto* error = std::get_if<std::string>(&field)) {
        return Error(*error);
    }
    std::get<Seen>(field).item->forceActiveFocus();
    QWindow* window = engine::Runtime::Instance().Window();
    const std::pair<int, Qt::KeyboardModifiers> keys[] = {{Qt::Key_A, Qt::ControlModifier},
                                                          {Qt::Key_Backspace, Qt::NoModifier}};
    for (const auto& [key, modifiers] : keys) {
        PressKey(window, key, modifiers);
    }
    Frame();
    return Ok();
}

Driver::Answer Driver::Set(const Words& words, std::string_view) {
    if (words.size() != 3) {
        return Error("set takes a control's name and a value");
    }
    const auto found = ValueControl(words[1], false);
    if (const auto* error = std::get_if<std::string>(&found)) {
        return Error(*error);
    }
    const Seen& seen = std::get<Seen>(found);
    QQuickItem* control = seen.item;
    const std::string& value = words[2];
    if (seen.value.is_boolean()) {
        const auto on = OnOff({"", value});
        if (!on) {
            return Error("a switch is set on or off");
        }
        if (control->property("checked").toBool() != *on) {
            control->setProperty("checked", *on);
            QMetaObject::invokeMethod(control, "toggled");
        }
    } else if (seen.value.is_number()) {
        const auto number = Number(value);
        if (!number) {
            return Error("a slider is set to a number");
        }
        const double from = control->property("from").toDouble();
        const double to = control->property("to").toDouble();
        control->setProperty("value", std::clamp(*number, std::min(from, to), std::max(from, to)));
        QMetaObject::invokeMethod(control, "moved");
    } else if (control->metaObject()->indexOfProperty("currentIndex") >= 0) {
        int index = -1;
        QMetaObject::invokeMethod(control, "find", Q_RETURN_ARG(int, index),
                                  Q_ARG(QString, QString::fromStdString(value)));
        if (index < 0) {
            const auto number = Number(value);
            index = number ? static_cast<int>(*number) : -1;
        }
        if (index < 0 || index >= control->property("count").toInt()) {
            return Error("the dropdown has no choice '" + value + "'");
        }
        control->setProperty("currentIndex", index);
        QMetaObject::invokeMethod(control, "activated", Q_ARG(int, index));
    } else {
        return Error("'" + seen.path + "' is set by typing into it");
    }
    Frame();
    return Ok();
}

void Driver::Mouse(int type, engine::Vec2 canvas) {
    const QPointF at = ToWindow(canvas);
    const auto eventType = static_cast<QEvent::Type>(type);
    const Qt::MouseButton button = eventType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    pointerDown = eventType == QEvent::MouseButtonPress || (pointerDown && eventType == QEvent::MouseMove);
    const Qt::MouseButtons held = pointerDown ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(eventType, at, at, at, button, held, Qt::NoModifier);
    QGuiApplication::sendEvent(engine::Runtime::Instance().Window(), &event);
    pointer = canvas;
}

Driver::Answer Driver::Down(const Words& words, std::string_view) {
    const auto x = words.size() == 3 ? Number(words[1]) : std::nullopt;
    const auto y = words.size() == 3 ? Number(words[2]) : std::nullopt;
    if (!x || !y) {
        return Error("down takes canvas pixels X Y");
    }
    Mouse(QEvent::MouseButtonPress, {static_cast<float>(*x), static_cast<float>(*y)});
    return Ok();
}

Driver::Answer Driver::Move(const Words& words, std::string_view) {
    const auto x = words.size() == 3 ? Number(words[1]) : std::nullopt;
    const auto y = words.size() == 3 ? Number(words[2]) : std::nullopt;
    if (!x || !y) {
        return Error("move takes canvas pixels X Y");
    }
    Mouse(QEvent::MouseMove, {static_cast<float>(*x), static_cast<float>(*y)});
    return Ok();
}

Driver::Answer Driver::Up(const Words& words, std::string_view) {
    if (words.size() != 1) {
        return Error("up takes nothing");
    }
    Mouse(QEvent::MouseButtonRelease, pointer);
    return Ok();
}

Driver::Answer Driver::Shot(const Words& words, std::string_view rest) {
    if (words.size() < 2) {
        return Error("shot takes a file name");
    }
    const QImage image = engine::Runtime::Instance().Window()->grabWindow();
    if (image.isNull() ||
        !image.save(QString::fromUtf8(rest.data(), static_cast<qsizetype>(rest.size())), "PNG")) {
        return Error("the screen could not be written to '" + std::string(rest) + "'");
    }
    Answer answer = Ok();
    answer["size"] = {image.width(), image.height()};
    return answer;
}

// The window's size in screen pixels, as a player would drag it; the canvas scales to fit, so `shot`
// shows what a small window makes of each screen.
Driver::Answer Driver::Window(const Words& words, std::string_view) {
    constexpr int kSmallest = 100;
    constexpr int kLargest = 4096;
    int size[2] = {0, 0};
    bool fine = words.size() == 3;
    for (int i = 0; fine && i < 2; ++i) {
        const std::string& text = words[i + 1];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size[i]);
        fine = error == std::errc() && end == text.data() + text.size() && size[i] >= kSmallest &&
               size[i] <= kLargest;
    }
    if (!fine) {
        return Error(
            fmt::format("window takes a width and a height from {} to {} pixels", kSmallest, kLargest));
    }
    engine::Runtime::Instance().Window()->resize(size[0], size[1]);
    Frame();
    return Ok();
}

Driver::Answer Driver::Seed(const Words& words, std::string_view) {
    std::uint64_t seed = 0;
    const std::string text = words.size() == 2 ? words[1] : std::string();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return Error("seed takes a whole number from 0");
    }
    engine::Random::SeedAll(seed);
    return Ok();
}

Driver::Answer Driver::Network(const Words& words, std::string_view) {
    const auto on = OnOff(words);
    if (!on) {
        return Error("network takes on or off");
    }
    engine::DeviceReports::ReportNetwork(*on);
    return Ok();
}

Driver::Answer Driver::Pause(const Words& words, std::string_view) {
    const auto on = OnOff(words);
    if (!on) {
        return Error("pause takes on or off");
    }
    engine::Runtime::Instance().SetPaused(*on);
    return Ok();
}

Driver::Answer Driver::Link(const Words& words, std::string_view rest) {
    if (words.size() < 2) {
        return Error("link takes the link's text");
    }
    engine::DeviceReports::ReportLink(std::string(rest));
    return Ok();
}

// Opens the shared popup of a kind as a screen of the game would, with its template's texts or the
// given "TITLE|MESSAGE" (either may be empty, which keeps the template's).
Driver::Answer Driver::Popup(const Words& words, std::string_view rest) {
    const auto kind = words.size() >= 2 ? spades::PopupTypeNamed(words[1]) : std::nullopt;
    if (!kind) {
        return Error("popup takes the name of a popup kind, then optionally TITLE|MESSAGE");
    }
    const std::string_view texts = rest.substr(std::min(rest.size(), words[1].size() + 1));
    const auto bar = texts.find('|');
    const auto popup = spades::PopupUI::ShowUI(*kind);
    if (!popup) {
        return Error("the popup '" + words[1] + "' could not be made");
    }
    popup->SetData(std::string(texts.substr(0, bar)),
                   bar == std::string_view::npos ? std::string() : std::string(texts.substr(bar + 1)), {},
                   {});
    Frame();
    return Ok();
}

// The screens that the driver can open by name as the button of another screen would, for screens whose
// way in is not built yet or is far from the start.
struct OpenableScreen {
    std::string_view name;
    bool (*show)();
};

template <class Screen>
bool ShowScreen() {
    return static_cast<bool>(Screen::ShowUI());
}

template <class Screen, spades::DisplayMode mode>
bool ShowCosmetics() {
    return static_cast<bool>(Screen::ShowUI(mode));
}

template <spades::SmackTalk::DisplayMode mode>
bool ShowPhrases() {
    return static_cast<bool>(spades::SmackTalk::ShowUI(mode));
}

constexpr OpenableScreen kOpenableScreens[] = {
    {"OptionsMenu", &ShowScreen<spades::OptionsMenu>},
    {"HouseRulesMenu", &ShowScreen<spades::HouseRulesMenu>},
    {"TutorialMenu", &ShowScreen<spades::TutorialMenu>},
    {"AudioMenu", &ShowScreen<spades::AudioMenu>},
    {"LoginScreen", &ShowScreen<spades::LoginScreen>},
    {"RegisterScreen", &ShowScreen<spades::RegisterScreen>},
    {"ChangeEmailScreen", &ShowScreen<spades::ChangeEmailScreen>},
    {"ChangePasswordScreen", &ShowScreen<spades::ChangePasswordScreen>},
    {"DeleteAccount", &ShowScreen<spades::DeleteAccount>},
    {"TableSelectionMenu", &ShowScreen<spades::TableSelectionMenu>},
    {"DecksSelection", &ShowCosmetics<spades::Decks, spades::DisplayMode::Selection>},
    {"AvatarBling", &ShowScreen<spades::AvatarBling>},
    {"LocationsUI", &ShowScreen<spades::LocationsUI>},
    {"BankMenu", &ShowScreen<spades::BankMenu>},
    {"GoalsUI", &ShowScreen<spades::GoalsUI>},
    {"GoalInstructionsUI", &ShowScreen<spades::GoalInstructionsUI>},
    // The table's phrase picker, which an online table's chat button opens.
    {"SmackTalkPicker", &ShowPhrases<spades::SmackTalk::DisplayMode::Selected>},
};

// The answer's "build_ms" is how long the screen took to be made and to start, in its first frame.
Driver::Answer Driver::Open(const Words& words, std::string_view) {
    for (const OpenableScreen& screen : kOpenableScreens) {
        if (words.size() == 2 && screen.name == words[1]) {
            QElapsedTimer building;
            building.start();
            if (!screen.show()) {
                return Error("the screen '" + words[1] + "' could not be made");
            }
            const auto made = building.nsecsElapsed();
            Frame();
            Answer answer = Ok();
            answer["build_ms"] = static_cast<double>(made) / kNanosecondsPerMillisecond + frameWork.back();
            return answer;
        }
    }
    std::string known;
    for (const OpenableScreen& screen : kOpenableScreens) {
        known += (known.empty() ? "" : " ") + std::string(screen.name);
    }
    return Error("open takes the name of a screen the driver knows: " + known);
}

// The game's own work per frame since the last time this was asked (the frame step, without the wait
// for answers from outside), and the process's resident memory.
Driver::Answer Driver::Frames(const Words& words, std::string_view) {
    if (words.size() != 1) {
        return Error("frames takes nothing");
    }
    std::vector<double> sorted = std::exchange(frameWork, {});
    std::ranges::sort(sorted);
    const auto at = [&sorted](double share) {
        return sorted.empty()
                   ? 0.0
                   : sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
    };
    Answer answer = Ok();
    answer["frames"] = sorted.size();
    answer["median_ms"] = at(0.5);
    answer["p99_ms"] = at(0.99);
    answer["max_ms"] = sorted.empty() ? 0.0 : sorted.back();
    answer["resident_kb"] = ResidentKilobytes();
    return answer;
}

// Logs the player out as the profile screen's log-off does: the profile goes up, and the popup that
// tells of it leads back to the main menu.
Driver::Answer Driver::Logout(const Words&, std::string_view) {
    spades::PlayerDataController* players = spades::PlayerDataController::Instance();
    if (players == nullptr) {
        return Error("there are no accounts in this game");
    }
    players->LogoutFromServer();
    Frame();
    return Ok();
}

// What the local advertising service hands out from now on: `ads video on|off|late`, `ads interstitial
// on|off`. A late video opens only after its caller has been told that it didn't open in time.
Driver::Answer Driver::Ads(const Words& words, std::string_view) {
    constexpr double kLateOpenSeconds = 1.5;
    spades::AdManager* manager = spades::AdManager::Instance();
    if (manager == nullptr || words.size() != 3) {
        return Error("ads takes video on|off|late or interstitial on|off, once the game has its ads");
    }
    spades::AdManager::Fill fill = manager->GetFill();
    if (words[1] == "video" && words[2] == "late") {
        fill.video = true;
        fill.videoOpenSeconds = kLateOpenSeconds;
    } else if (const auto on = OnOff({"", words[2]}); on && words[1] == "video") {
        fill.video = *on;
        fill.videoOpenSeconds = spades::AdManager::kOpenSeconds;
    } else if (on && words[1] == "interstitial") {
        fill.interstitial = *on;
    } else {
        return Error("ads takes video on|off|late or interstitial on|off");
    }
    manager->SetFill(fill);
    return Ok();
}

// A new account with e-mail and password on the game's server, as the registration screen makes one:
// `register NAME EMAIL PASSWORD`. The answer comes once the server has answered.
Driver::Answer Driver::Register(const Words& words, std::string_view) {
    constexpr int kMostFrames = 600;
    if (words.size() != 4) {
        return Error("register takes a name, an e-mail address and a password");
    }
    // Shared, since an answer that comes too late still reaches it.
    auto outcome = std::make_shared<std::optional<std::optional<std::string>>>();
    spades::AuthenticationController::Instance().RegisterManual(
        words[1], words[2], "", "Android", words[3], "",
        [outcome](const std::optional<std::string>& error) { *outcome = error; });
    for (int frame = 0; frame < kMostFrames && !*outcome; ++frame) {
        Frame();
    }
    if (!*outcome) {
        return Error("the server did not answer the registration");
    }
    if (**outcome) {
        return Error(***outcome);
    }
    return Ok();
}

// The running game table: its hands, scores and turn, and online its seats, as the master counts them.
Driver::Answer Driver::Table(const Words& words, std::string_view) {
    if (words.size() != 1) {
        return Error("table takes nothing");
    }
    auto report = ReportTable();
    if (!report) {
        return Error("no game table is open");
    }
    Answer answer = Ok();
    answer["table"] = std::move(*report);
    return answer;
}

// Both partnerships' scores on the running table, that of the master's seat first: `scores FIRST SECOND`.
Driver::Answer Driver::Scores(const Words& words, std::string_view) {
    constexpr double kMostScore = 100000;
    const auto first = words.size() == 3 ? Number(words[1]) : std::nullopt;
    const auto second = words.size() == 3 ? Number(words[2]) : std::nullopt;
    const auto whole = [kMostScore](std::optional<double> n) {
        return n && *n == std::floor(*n) && std::abs(*n) <= kMostScore;
    };
    if (!whole(first) || !whole(second)) {
        return Error("scores takes two whole numbers");
    }
    if (!SetTableScores(static_cast<int>(*first), static_cast<int>(*second))) {
        return Error("no game table is open");
    }
    return Ok();
}

Driver::Answer Driver::Quit(const Words&, std::string_view) {
    engine::Scene::Quit();
    finished = true;
    return Ok();
}

}  // namespace driver
