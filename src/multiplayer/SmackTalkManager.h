#pragma once
// The catalogue of chat phrases that players send at an online table: fetched once from the server, with
// the packaged copy when the served one can't be had or read. A phrase travels between devices by its id,
// so every device must hold the same catalogue.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Sequence.h"
#include "multiplayer/SmackTalkMessage.h"
#include "platform/HttpClient.h"

namespace spades {

class SmackTalkManager : public engine::Object {
public:
    static constexpr auto kDocumentName = "SmackChatMessages.xml";
    static constexpr auto kPackagedCopy = "Files/SmackChatMessages.xml";
    static constexpr auto kMessagePath = "root/Valkrin/SmackChatMessages/Message";
    static constexpr std::size_t kMaxBytes = 256 * 1024;

    SmackTalkManager(std::unique_ptr<platform::HttpClient> http, std::string address);
    ~SmackTalkManager() override;

    // The catalogue of the run: the one made last, while it exists.
    static SmackTalkManager* Instance();

    // The phrases in document order; empty until a catalogue has been read.
    std::vector<SmackTalkMessage> Messages;

    // The phrases of a catalogue document; none for a document that isn't one, or that holds a number
    // that doesn't parse.
    static std::optional<std::vector<SmackTalkMessage>> Parse(std::string_view text);
    // Replaces the catalogue with the document's; false, and nothing changed, when it can't be read.
    bool Read(std::string_view text);
    bool ReadPackagedCopy();
    // The first phrase with that id; none when the catalogue has none.
    const SmackTalkMessage* Find(std::int32_t id) const;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Sequence Fetch();

    std::unique_ptr<platform::HttpClient> http;
    std::string address;
};

}  // namespace spades
