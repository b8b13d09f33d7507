#pragma once
// The list of chat phrases: in the shop every phrase of the catalogue, the player's own and the free
// ones with the toggle that puts them in the table's picker and the others for sale; at the table the
// picker itself, the chosen phrases alone, one tap sending one.

#include <string>
#include <vector>

#include "engine/Handles.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "multiplayer/SmackTalkMessage.h"
#include "ui/BaseUI.h"
#include "ui/IAnimatedScreen.h"
#include "ui/chat/SmackTalkMessageUI.h"

namespace spades {

class SmackTalk : public BaseUI<SmackTalk>, public IAnimatedScreen {
public:
    enum class DisplayMode { All = 0, AvailableOnly = 1, Selected = 2 };

    static constexpr auto kTemplate = "Prefabs/UI/Store/SmackTalk";
    static constexpr auto kPickerTemplate = "Prefabs/UI/Multiplayer/SmackTalk";

    explicit SmackTalk(DisplayMode mode);

    static engine::Ref<SmackTalk> ShowUI(DisplayMode mode);
    // Registers both templates with the test that makes every screen.
    static bool Register();

    engine::Sequence ShowScreen() override;
    engine::Sequence HideScreen() override;

    void OnMessageToggle(const SmackTalkMessage& phrase, bool on);
    void OnMessagePressed(SmackTalkMessageUI& row);
    void OnPurchase(SmackTalkMessageUI& row);
    // The shop saves the choice and leaves through the screen stack; the picker goes at once.
    void Close();

    DisplayMode Mode() const { return mode; }
    const std::vector<engine::Ref<SmackTalkMessageUI>>& Rows() const { return rows; }

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    void ListPhrases();
    bool IsListed(const SmackTalkMessage& phrase, bool available, bool selected) const;

    DisplayMode mode;
    // The shop lies on the screen stack, which fades it; the picker over the table fades itself in.
    bool useScreenManagerFade;
    engine::Group canvasGroup;
    engine::ScrollView itemList;
    engine::Text emptyText;
    std::vector<engine::Ref<SmackTalkMessageUI>> rows;
};

}  // namespace spades
