#pragma once
// The other games of the house for the more-games screen: read once at start from the served list, or
// from the copy packaged with the game when the list can't be had, each with its logo downloaded.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Picture.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "platform/HttpClient.h"

namespace spades {

class MoreGamesManager : public engine::Object {
public:
    static constexpr auto kDocumentName = "ValkrinStoreGames.xml";
    static constexpr auto kPackagedCopy = "Files/ValkrinStoreGames.xml";
    static constexpr std::size_t kMaxDocumentBytes = 256 * 1024;
    static constexpr std::size_t kMaxLogoBytes = 1024 * 1024;

    struct GameInfo {
        std::string title;
        std::string description;
        std::string slogan;
        std::string link;
        std::string imageUrl;
        // None until the logo has arrived.
        std::optional<engine::Picture> sprite;
    };

    MoreGamesManager(std::unique_ptr<platform::HttpClient> http, std::string address);

    static MoreGamesManager* Instance() { return instance.Get(); }

    // Reads a list's text; an empty text changes nothing, and a document that isn't the list leaves
    // the list empty. Each game's logo download starts as it is read.
    void ReadDocument(std::string_view text);

    // None until a document has been read. Games are held by pointer so that a row keeps its game while
    // the logo arrives.
    std::optional<std::vector<std::shared_ptr<GameInfo>>> Games;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Sequence FetchList();
    engine::Sequence FetchLogo(std::shared_ptr<GameInfo> game);

    static inline engine::Ref<MoreGamesManager> instance;
    std::unique_ptr<platform::HttpClient> http;
    std::string address;
};

}  // namespace spades
