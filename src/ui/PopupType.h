#pragma once
// The kinds of the shared popup; each value's name is also the name of its template under
// "Prefabs/UI/Popup/".

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace spades {

enum class PopupType {
    PopupOneButton = 0,
    PopupTwoButton = 1,
    PopupTitleOnly = 2,
    PopupDescriptionOnly = 3,
    PopupTwoButtonWithTitleOnly = 4,
    PopupMiniGame = 5,
    PopupTitleAndPhrase = 6,
    PopupReneg = 7,
    PopupHandOver = 8,
    PopupCoinsWin = 9,
    PopupWinStreakInfo = 10,
    PopupWinStreak2 = 11,
    PopupWinStreak3 = 12,
    PopupBoston = 13,
    PopupInvite = 14,
    PopupVIPThanks = 15,
    PopupRenegSpades = 16,
    PopupSeasonJackpot = 19,
    PopupSeasonGoal = 20,
};

// Every kind, in the order of their values.
std::span<const PopupType> AllPopupTypes();
std::string_view PopupTypeName(PopupType type);
std::optional<PopupType> PopupTypeNamed(std::string_view name);
// "Prefabs/UI/Popup/" and the kind's name.
std::string PopupTemplatePath(PopupType type);

}  // namespace spades
