/*
 * Loads the list of phrases at start and answers lookups by id. With an HTTP client, Start runs
 * Fetch, which awaits the served document and hands it to Read; without one, or when the fetch or
 * the parse fails, ReadPackagedCopy feeds the packaged text through the same Read. Parse builds a
 * whole new list before Read swaps it in, so a bad document leaves Messages as it was.
 */
#include "multiplayer/SmackTalkManager.h"

#include <algorithm>
#include <charconv>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/XmlDocument.h"

namespace spades {
namespace {

SmackTalkManager* current = nullptr;

// A missing number reads as 0; one that is there must be a whole decimal number.
std::optional<std::int32_t> NumberOf(const platform::XmlNode& message, std::string_view name) {
    const auto child = message.Child(name);
    if (!child) {
        return 0;
    }
    const std::string text = child->InnerText();
    std::int32_t value = 0;
    // from_chars skips no spaces and takes no plus sign, and the end check refuses trailing
    // characters: "12" gives 12, while "12a", " 12" and an empty element give none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

SmackTalkManager::SmackTalkManager(std::unique_ptr<platform::HttpClient> http, std::string address)
    : engine::Object("SmackTalkManager"), http(std::move(http)), address(std::move(address)) {}

SmackTalkManager::~SmackTalkManager() {
    // A newer manager may have taken the place since Awake, and destroying the older one must not
    // clear it.
    if (current == this) {
        current = nullptr;
    }
}

SmackTalkManager* SmackTalkManager::Instance() {
    return current;
}

void SmackTalkManager::Awake() {
    current = this;
}

void SmackTalkManager::Start() {
    if (http) {
        StartSequence(Fetch());
    } else {
        ReadPackagedCopy();
    }
}

engine::Sequence SmackTalkManager::Fetch() {
    const auto request = http->GetText(address, {.bytes = kMaxBytes});
    const platform::HttpResponse response = co_await request;
    if (!response.Ok()) {
        engine::Log::Error("Error fetching xml: " + response.error);
        ReadPackagedCopy();
        co_return;
    }
    engine::Log::Info("WWW: " + response.body);
    if (!Read(response.body)) {
        // Every device must hold the same phrases: one that can't read the served catalogue falls back
        // to the copy that every device ships with.
        engine::Log::Error("the chat phrases from the server can't be read: the packaged ones are used");
        ReadPackagedCopy();
    }
}

std::optional<std::vector<SmackTalkMessage>> SmackTalkManager::Parse(std::string_view text) {
    const auto document = platform::XmlDocument::Parse(text, {.bytes = kMaxBytes});
    if (!document) {
        return std::nullopt;
    }
    std::vector<SmackTalkMessage> messages;
    for (const platform::XmlNode& element : document->Select(kMessagePath)) {
        const auto id = NumberOf(element, "ChatID");
        const auto price = NumberOf(element, "Price");
        // One bad number rejects the whole document, so that no partial catalogue is used.
        if (!id || !price) {
            return std::nullopt;
        }
        const auto name = element.Child("Name");
        messages.push_back({.id = *id, .message = name ? name->InnerText() : std::string(), .price = *price});
    }
    // Finding no phrases is accepted only when their container element is there: an empty
    // catalogue is valid, a document of another kind is not.
    if (messages.empty() && !document->SelectOne("root/Valkrin/SmackChatMessages")) {
        return std::nullopt;
    }
    return messages;
}

bool SmackTalkManager::Read(std::string_view text) {
    auto messages = Parse(text);
    if (!messages) {
        return false;
    }
    Messages = std::move(*messages);
    return true;
}

bool SmackTalkManager::ReadPackagedCopy() {
    const auto text = engine::Resources::ReadText(kPackagedCopy);
    return text && Read(*text);
}

const SmackTalkMessage* SmackTalkManager::Find(std::int32_t id) const {
    const auto found = std::ranges::find(Messages, id, &SmackTalkMessage::id);
    // The pointer leads into Messages, so it must not be kept across a Read that replaces the
    // list.
    return found == Messages.end() ? nullptr : &*found;
}

}  // namespace spades
