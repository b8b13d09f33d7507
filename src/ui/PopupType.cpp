/*
 * Ties each popup kind to its name in one table, from which the list of kinds, the lookups both
 * ways and the template path are all drawn.
 */
#include "ui/PopupType.h"

#include <array>
#include <utility>

namespace spades {
namespace {

constexpr auto kFolder = "Prefabs/UI/Popup/";

// The values skip 17 and 18, so a kind's value is not its index here: PopupSeasonJackpot is 19 but
// sits at index 17. That is why the lookups search. A new kind needs a row and a larger size.
constexpr std::array<std::pair<PopupType, std::string_view>, 19> kNames = {{
    {PopupType::PopupOneButton, "PopupOneButton"},
    {PopupType::PopupTwoButton, "PopupTwoButton"},
    {PopupType::PopupTitleOnly, "PopupTitleOnly"},
    {PopupType::PopupDescriptionOnly, "PopupDescriptionOnly"},
    {PopupType::PopupTwoButtonWithTitleOnly, "PopupTwoButtonWithTitleOnly"},
    {PopupType::PopupMiniGame, "PopupMiniGame"},
    {PopupType::PopupTitleAndPhrase, "PopupTitleAndPhrase"},
    {PopupType::PopupReneg, "PopupReneg"},
    {PopupType::PopupHandOver, "PopupHandOver"},
    {PopupType::PopupCoinsWin, "PopupCoinsWin"},
    {PopupType::PopupWinStreakInfo, "PopupWinStreakInfo"},
    {PopupType::PopupWinStreak2, "PopupWinStreak2"},
    {PopupType::PopupWinStreak3, "PopupWinStreak3"},
    {PopupType::PopupBoston, "PopupBoston"},
    {PopupType::PopupInvite, "PopupInvite"},
    {PopupType::PopupVIPThanks, "PopupVIPThanks"},
    {PopupType::PopupRenegSpades, "PopupRenegSpades"},
    {PopupType::PopupSeasonJackpot, "PopupSeasonJackpot"},
    {PopupType::PopupSeasonGoal, "PopupSeasonGoal"},
}};

constexpr auto kTypes = [] {
    std::array<PopupType, kNames.size()> types{};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        types[i] = kNames[i].first;
    }
    return types;
}();

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it.
std::span<const PopupType> AllPopupTypes() {
    return kTypes;
}

// A value without a row gives an empty name, and PopupTemplatePath then returns the bare folder.
std::string_view PopupTypeName(PopupType type) {
    for (const auto& [each, name] : kNames) {
        if (each == type) {
            return name;
        }
    }
    return {};
}

// The match is exact, including case.
std::optional<PopupType> PopupTypeNamed(std::string_view name) {
    for (const auto& [each, eachName] : kNames) {
        if (eachName == name) {
            return each;
        }
    }
    return std::nullopt;
}

std::string PopupTemplatePath(PopupType type) {
    return kFolder + std::string(PopupTypeName(type));
}

}  // namespace spades
