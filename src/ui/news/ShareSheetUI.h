#pragma once
// The device's share sheet as this desktop shows it: the sheet's title, the subject and the text that
// would be sent, with buttons to copy the text or to send it by e-mail.

#include <string>

#include "ads/ShareSheet.h"
#include "engine/Handles.h"
#include "ui/BaseUI.h"

namespace spades {

class ShareSheetUI : public BaseUI<ShareSheetUI> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/ShareSheet";

    // Opens a sheet for the request over everything else.
    static void Show(const ShareIntent& intent);

    // The mail address that sends the subject and the text as a new e-mail.
    static std::string MailAddress(const ShareIntent& intent);

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    void Fill(const ShareIntent& intent);

    engine::Text chooserTitle;
    engine::Text subject;
    engine::Text text;
    ShareIntent intent;
};

}  // namespace spades
