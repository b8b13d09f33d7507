#pragma once
// A host's invitation into a private room, with the room's house rules and an "Accept" button; the same
// popup without the button is the rooms' viewer of the rules in force.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Handles.h"
#include "engine/Sequence.h"
#include "game/rules/HouseRules.h"
#include "ui/BaseUI.h"
#include "ui/IAnimatedScreen.h"

namespace spades {

class MultiplayerRulesInvitation : public BaseUI<MultiplayerRulesInvitation>, public IAnimatedScreen {
public:
    using Json = nlohmann::ordered_json;
    static constexpr auto kInvitationTemplate = "Prefabs/UI/Multiplayer/MultiplayerRulesInvitation";
    static constexpr auto kViewerTemplate = "Prefabs/UI/Multiplayer/MultiplayerRulesViewer";
    static constexpr auto kSpadesDeuce = "Images/Cards/Faces/S2";
    static constexpr auto kDiamondsDeuce = "Images/Cards/Faces/D2";

    // The invitation (true) or the viewer (false); none while one of either is open.
    static engine::Ref<MultiplayerRulesInvitation> ShowUI(bool isInvitationOrViewer);

    // Keeps the invitation for the answer and shows its rules. Until it is accepted they stay apart from
    // the rules in force, so a game that is running goes on under its own. False for an invitation that
    // lacks its host or carries no readable rules.
    bool SetData(const Json& invitation);
    // Shows the rules that the popup was given, or those in force.
    MultiplayerRulesInvitation& Init();
    void OnCloseButton();

    engine::Sequence ShowScreen() override;
    engine::Sequence HideScreen() override;

    bool IsPopupFinished = false;

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    void Accept();
    engine::Sequence Close();

    engine::Group canvasGroup;
    engine::Text header;
    engine::Text boston;
    engine::Text targetScore;
    engine::Text difficulty;
    engine::Text firstHandOpen;
    engine::Text spadesLead;
    engine::Text useBags;
    engine::Text tenForTwo;
    engine::Text blind;
    engine::Image highDeuce;
    Json data;
    std::optional<HouseRules> shown;
    bool closing = false;
};

}  // namespace spades
