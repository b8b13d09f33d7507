/*
 * An incoming link runs from ReceiveLink through the service to OnDynamicLink, which parses it and
 * stores a slot and an inviter. ConsumeInvite uses up that stored pair, either at once or when the
 * transport reports a connection, so both paths share the same two fields. In the other direction,
 * GenerateDynamicLink builds a link from a slot and a user id and remembers the short form under
 * that key. Awake subscribes to the transport's events, which also open the invitation popup and
 * the waiting room, and OnDestroy takes the subscriptions back.
 */
#include "ui/lobby/DynamicLinkHandler.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/Log.h"
#include "game/loop/GameSimulation.h"
#include "ui/lobby/LoadingInvite.h"
#include "ui/lobby/LobbyTexts.h"
#include "ui/lobby/MultiplayerCustomRoomUI.h"
#include "ui/lobby/MultiplayerInvitedUI.h"
#include "ui/lobby/MultiplayerRulesInvitation.h"

namespace spades {
namespace {

DynamicLinkHandler* current = nullptr;

// isalnum is defined only for EOF and the values of an unsigned char, so a character with a
// negative value has to be cast before the call.
bool IsRelayIdCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
}

// The result is a view into the caller's text and must not outlive it; text of nothing but
// whitespace gives an empty view.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    return text;
}

}  // namespace

DynamicLinkHandler::DynamicLinkHandler(MultiplayerHandler& transport, DynamicLinkSettings settings,
                                       std::unique_ptr<platform::DynamicLinks> service)
    : transport(transport), settings(std::move(settings)), service(std::move(service)) {}

DynamicLinkHandler::~DynamicLinkHandler() {
    // A handler that woke later has already taken this place, and it must stay registered when the
    // older one goes.
    if (current == this) {
        current = nullptr;
    }
}

DynamicLinkHandler* DynamicLinkHandler::Instance() {
    return current;
}

void DynamicLinkHandler::Awake() {
    current = this;
    transport.OnConnectedEvent.Add(*this, [this] { ConsumeInvite(); });
    transport.OnInviteEvent.Add(*this, [this](const Json& invitation) { ShowInvitePopup(invitation); });
    transport.OnInviteConfirmationEvent.Add(
        *this, [this](const Json& confirmation) { StartSequence(OpenWaitingRoom(confirmation)); });
}

void DynamicLinkHandler::OnDestroy() {
    transport.OnConnectedEvent.RemoveAll(*this);
    transport.OnInviteEvent.RemoveAll(*this);
    transport.OnInviteConfirmationEvent.RemoveAll(*this);
}

std::optional<InviteLink> DynamicLinkHandler::Parse(std::string_view link, std::string_view prefix) {
    link = Trimmed(link);
    // Every text starts with an empty prefix, so without the first test a missing DeepLink setting
    // would let foreign links through.
    if (prefix.empty() || !link.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::string_view rest = link.substr(prefix.size());
    const auto separator = rest.find('/');
    if (separator == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view slotText = rest.substr(0, separator);
    std::string_view user = rest.substr(separator + 1);
    int slot = -1;
    // The whole slot text must be a number: "1x" stops at the x and fails the end test, and an
    // empty text gives an error. "-1" does parse, but the range test refuses it, as it does "3"
    // with kSlots at 3.
    const auto [end, error] = std::from_chars(slotText.data(), slotText.data() + slotText.size(), slot);
    if (error != std::errc{} || end != slotText.data() + slotText.size() || slot < 0 || slot >= kSlots) {
        return std::nullopt;
    }
    // The id runs to the end of the link, so a second slash or a query after it refuses the whole
    // link: "1/abc" passes, "1/abc?x=1" doesn't.
    if (user.empty() || user.size() > kLongestUserId ||
        !std::all_of(user.begin(), user.end(), IsRelayIdCharacter)) {
        return std::nullopt;
    }
    return InviteLink{slot, std::string(user)};
}

void DynamicLinkHandler::ReceiveLink(const std::string& link) {
    engine::OnCompleted(*this, service->ReadLink(link),
                        [this](const std::string& read) { OnDynamicLink(read); });
}

void DynamicLinkHandler::OnDynamicLink(const std::string& link) {
    engine::Log::Info("Received dynamic link {}", Trimmed(link));
    const auto invite = Parse(link, DeepLink());
    if (!invite) {
        engine::Log::Warning("The link is no invite link of this game and was dropped");
        return;
    }
    // The pair is stored before a connection is asked for, so that the connected event finds it
    // complete whenever it fires.
    SlotIndex = invite->slot;
    InviterUserId = invite->inviterUserId;
    // The link waits for the relay connection, which it asks for when there is none yet.
    if (!transport.IsConnected) {
        transport.ConnectToServer(false, {});
    }
    // While there is no connection this call leaves the pair alone, and the connected event makes
    // the call again. If that event has already used the pair, the empty InviterUserId ends this
    // one.
    ConsumeInvite();
}

// A link that finds the player in a game, a room or an invitation already is dropped without a word.
void DynamicLinkHandler::ConsumeInvite() {
    engine::Log::Info("Consume Invite called");
    // The empty id is what marks "no invite waiting"; the slot can't, since 0 is a valid slot.
    if (InviterUserId.empty() || !transport.IsConnected) {
        return;
    }
    const auto overlay = LoadingInvite::Instance();
    // An overlay that is still loading an invite doesn't count as busy, so a second link can
    // follow the first; one of the LoadingRoom kind does.
    const bool free = (!overlay || overlay->LoadingType == LoadingInviteType::LoadingInvite) &&
                      !MultiplayerRulesInvitation::Instance() && !GameSimulation::Instance() &&
                      !MultiplayerInvitedUI::Instance() && !MultiplayerCustomRoomUI::Instance();
    if (free && InviterUserId != transport.UserId) {
        transport.AskForInvitedRoomData(SlotIndex, InviterUserId);
        if (const auto loading = LoadingInvite::ShowUI(LoadingInviteType::LoadingInvite)) {
            loading->SetText(lobby::kLoadingInvite.Text());
            loading->DestroyAfter(kLoadingInviteSeconds);
        }
    }
    // The pair is cleared even when nothing was asked for, or a later reconnect would bring up the
    // old invite again.
    SlotIndex = 0;
    InviterUserId.clear();
}

std::string DynamicLinkHandler::LongLink(const std::string& key) const {
    const std::pair<std::string_view, std::string> query[] = {
        {"afl", ""},
        {"amv", "0"},
        {"apn", settings.BundleID},
        {"ibi", settings.BundleID},
        {"ifl", ""},
        {"ipfl", ""},
        {"efr", "1"},
        {"isi", settings.AppStoreID},
        {"link", settings.DeepLink + key},
    };
    std::string link = settings.BaseLink;
    char separator = '?';
    // The first pair follows '?' and the others '&'; a pair with an empty value still appears, as
    // "afl=". For the key "1/abc" the query ends in "link=", DeepLink and "1/abc".
    for (const auto& [name, value] : query) {
        link += separator;
        link += name;
        link += '=';
        link += value;
        separator = '&';
    }
    return link;
}

void DynamicLinkHandler::GenerateDynamicLink(int slot, const std::string& userId, LinkCallback callback) {
    // Slot 1 and user "abc" give "1/abc", the same form that Parse reads after the prefix.
    StartSequence(MakeShortLink(std::to_string(slot) + "/" + userId, std::move(callback)));
}

// Both parameters are taken by value, because the sequence still needs them after the caller has
// returned.
engine::Sequence DynamicLinkHandler::MakeShortLink(std::string key, LinkCallback callback) {
    if (const auto made = generatedShortLinks.find(key); made != generatedShortLinks.end()) {
        callback(made->second);
        co_return;
    }
    const std::string longLink = LongLink(key);
    const auto shortLink = co_await service->GetShortLink(longLink);
    // The long link isn't stored, so the next request for this key asks the service again.
    if (!shortLink) {
        engine::Log::Error("GetShortLinkAsync was canceled.");
        callback(longLink);
        co_return;
    }
    engine::Log::Info("Generated short link {}", shortLink.Value());
    // Kept before the callback runs, which may end this handler.
    generatedShortLinks[key] = shortLink.Value();
    callback(shortLink.Value());
}

void DynamicLinkHandler::ShowInvitePopup(const Json& invitation) const {
    if (MultiplayerInvitedUI::Instance()) {
        return;
    }
    if (const auto popup = MultiplayerRulesInvitation::ShowUI(true); popup && !popup->SetData(invitation)) {
        engine::Scene::Destroy(*popup);
    }
}

// The confirmation is copied into the sequence, as the event's reference need not last through the
// wait.
engine::Sequence DynamicLinkHandler::OpenWaitingRoom(Json confirmation) {
    co_await engine::Seconds{kConfirmationDelaySeconds};
    // Looked up after the delay, so that a waiting room opened in the meantime counts too.
    if (MultiplayerInvitedUI::Instance()) {
        co_return;
    }
    if (const auto room = MultiplayerInvitedUI::ShowUI(); room && !room->SetData(confirmation)) {
        engine::Scene::Destroy(*room);
    } else if (room) {
        room->confirmCallback = MultiplayerInvitedUI::StartGame;
    }
}

}  // namespace spades
