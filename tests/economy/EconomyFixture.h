#pragma once
// A run of the economy's services over a fresh save folder and a fake server, with the real documents
// of the content folder at hand.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/AppPrefs.h"
#include "data/LocalDataManager.h"
#include "data/LogLines.h"
#include "data/TempFolder.h"
#include "engine/Frames.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "support/FakeHttpClient.h"

namespace spades::economytest {

constexpr auto kServer = "http://127.0.0.1:8080";

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A served document as the server hands it out, with its own address in place of the placeholder.
inline std::string Served(const std::string& name) {
    std::string text = ReadFile(std::filesystem::path(SPADES_CONTENT) / name);
    const std::string placeholder = "{{public_url}}";
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder)) {
        text.replace(at, placeholder.size(), kServer);
    }
    return text;
}

inline std::string Address(const std::string& path) {
    return fmt::format("{}/{}", kServer, path);
}

inline platform::HttpResponse Document(std::string body) {
    return {.status = 200, .body = std::move(body)};
}

class EconomyTest : public ::testing::Test {
protected:
    EconomyTest() { engine::Resources::SetRoot(SPADES_RESOURCES); }
    void TearDown() override { engine::Scene::Clear(); }

    std::unique_ptr<spadestest::FakeHttpClient> Client() {
        return std::make_unique<spadestest::FakeHttpClient>(server);
    }

    // What the next run would find in the save folder.
    struct Reopened {
        Reopened(const testing::TempFolder& folder, testing::LogLines& log)
            : prefs(folder.Path(), log.Sink()) {}
        AppPrefs prefs;
    };
    std::unique_ptr<Reopened> Reopen() { return std::make_unique<Reopened>(folder, log); }

    std::shared_ptr<spadestest::FakeHttpClient::Server> server =
        std::make_shared<spadestest::FakeHttpClient::Server>();
    testing::TempFolder folder;
    testing::LogLines log;
    AppPrefs prefs{folder.Path(), log.Sink()};
    LocalDataManager save{prefs, log.Sink()};
};

}  // namespace spades::economytest
