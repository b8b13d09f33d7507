#pragma once
// The full screen around a cosmetics list: made in Store or Selection mode from the mode's template, its
// rows built in turns from when it starts, and "Close" to leave. T names its templates and its kind of item:
//   class FramesUI : public CosmeticsScreen<FramesUI> {
//   public:
//       static constexpr auto kTemplate = "Prefabs/UI/Store/Frames";
//       static constexpr auto kSelectionTemplate = kTemplate;
//       static const CosmeticKind& Kind();
//   };

#include <string>

#include "economy/BalanceLabel.h"
#include "engine/Handles.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/ScreenRegistry.h"
#include "ui/FadingScreen.h"
#include "ui/ScreenManager.h"
#include "ui/store/CosmeticsList.h"
#include "ui/widgets/RowsInTurn.h"

namespace spades {

template <class T>
class CosmeticsScreen : public FadingScreen<T> {
public:
    using DisplayMode = spades::DisplayMode;

    static engine::Ref<T> ShowUI(DisplayMode mode) {
        const auto screen = BaseUI<T>::InstantiatePrefab(TemplateOf(mode), true);
        if (screen) {
            screen->list = CosmeticsList(T::Kind(), mode);
        }
        return screen;
    }

    // Registers both templates with the test that makes every screen.
    static bool Register() {
        const auto maker = [](DisplayMode mode) {
            return [mode] {
                const auto screen = engine::Templates::Instantiate<T>(TemplateOf(mode), nullptr);
                if (screen) {
                    screen->list = CosmeticsList(T::Kind(), mode);
                }
                return engine::Ref<engine::Object>(screen);
            };
        };
        engine::ScreenRegistry::Add(T::kTemplate, maker(DisplayMode::Store));
        if (std::string_view(T::kSelectionTemplate) != T::kTemplate) {
            engine::ScreenRegistry::Add(T::kSelectionTemplate, maker(DisplayMode::Selection));
        }
        return true;
    }

    void CloseButtonPressed() {
        if (const auto manager = ScreenManager::Instance()) {
            manager->RemoveScreen();
        }
        engine::Log::Info("Close Button Pressed");
    }

    CosmeticsList& List() { return list; }

protected:
    void Awake() override {
        FadingScreen<T>::Awake();
        BalanceLabel::Keep(*this);
        itemList = this->template Find<engine::ScrollView>("itemList");
    }
    void Start() override {
        FadingScreen<T>::Start();
        this->StartSequence(RowsInTurn(itemList, list.RowCount(),
                                       [this](std::size_t index) { return list.MakeRow(itemList, index); }));
    }
    void OnButtonPressed(const std::string& name) override {
        if (name == "Close") {
            CloseButtonPressed();
        }
    }

private:
    static const char* TemplateOf(DisplayMode mode) {
        return mode == DisplayMode::Store ? T::kTemplate : T::kSelectionTemplate;
    }

    engine::ScrollView itemList;
    CosmeticsList list;
};

}  // namespace spades
