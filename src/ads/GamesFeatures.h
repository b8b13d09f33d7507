#pragma once
// The marketing link: a small hosted document says whether a marketing page may open, with what chance,
// and where; at most once a run it opens a second after an interstitial is asked for.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "platform/HttpClient.h"

namespace spades {

class GamesFeatures : public engine::Object {
public:
    static constexpr std::size_t kMaxDocumentBytes = 64 * 1024;
    static constexpr float kOpenDelaySeconds = 1;

    // `address` is the marketing document's export address, identifier and token included; it is never
    // written to the log.
    GamesFeatures(std::unique_ptr<platform::HttpClient> http, std::string address);

    static GamesFeatures* Instance() { return instance.Get(); }

    // Reads the document's text; what it can't read leaves the link off.
    void ReadDocument(std::string_view text);
    void OnShowRequest(const std::string& location);

    bool show = false;
    double random = 1.0;
    std::string link;
    static inline bool shown = false;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Sequence FetchDocument();
    engine::Sequence OpenLink();

    static inline engine::Ref<GamesFeatures> instance;
    std::unique_ptr<platform::HttpClient> http;
    std::string address;
};

}  // namespace spades
