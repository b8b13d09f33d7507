#pragma once
// The store's headless scene with a small phrase catalogue of the test's own: free phrases, bought ones
// and one for sale, in an order that differs from their ids'.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "multiplayer/SmackTalkManager.h"
#include "ui/chat/SmackTalk.h"
#include "ui/store/StoreScene.h"

namespace uitest {

constexpr auto kPhrases = R"(<root><Valkrin><SmackChatMessages>
  <Message><ChatID>4</ChatID><Name>Good game!</Name><Price>0</Price></Message>
  <Message><ChatID>12</ChatID><Name>You set us? Bold.</Name><Price>250</Price></Message>
  <Message><ChatID>0</ChatID><Name>Good luck, everyone!</Name><Price>0</Price></Message>
  <Message><ChatID>20</ChatID><Name>This table is on fire!</Name><Price>1000</Price></Message>
  <Message><ChatID>2</ChatID><Name>Well played, partner.</Name><Price>0</Price></Message>
</SmackChatMessages></Valkrin></root>)";

class ChatScene : public StoreScene {
protected:
    void SetUp() override {
        StoreScene::SetUp();
        // The table's chat layer and its bubbles, for the picker's phrase to land in.
        std::filesystem::create_directory_symlink(std::filesystem::path(SPADES_RESOURCES) / "Prefabs/Game",
                                                  folder / "Prefabs/Game");
        catalogue = engine::Scene::Create<spades::SmackTalkManager>(nullptr, nullptr, "");
        Frames(1);
        ASSERT_TRUE(catalogue->Read(kPhrases));
    }

    // The ids of a phrase list's rows, in the order shown.
    static std::vector<int> Listed(const spades::SmackTalk& screen) {
        std::vector<int> ids;
        for (const auto& row : screen.Rows()) {
            ids.push_back(row->Smack().id);
        }
        return ids;
    }

    static const spades::SmackTalkMessageUI& Row(const spades::SmackTalk& screen, int id) {
        for (const auto& row : screen.Rows()) {
            if (row->Smack().id == id) {
                return *row;
            }
        }
        throw std::runtime_error("no row for phrase " + std::to_string(id));
    }

    engine::Ref<spades::SmackTalkManager> catalogue;
};

}  // namespace uitest
