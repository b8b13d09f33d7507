/*
 * Shows a share request as a sheet whose buttons copy its text or hand a mail address to the page
 * opener. Show creates the sheet and fills it at once; the labels that Fill writes to are the ones
 * Awake finds, so Awake has to come first. Fill also keeps a copy of the request, and the buttons
 * work from that copy, not from the labels.
 */
#include "ui/news/ShareSheetUI.h"

#include <memory>

#include "data/StringFormatMethods.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "platform/Clipboard.h"
#include "ui/options/WebPages.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<ShareSheetUI>();

platform::Clipboard& SystemClipboard() {
    static const std::unique_ptr<platform::Clipboard> clipboard = platform::MakeSystemClipboard();
    return *clipboard;
}

}  // namespace

void ShareSheetUI::Show(const ShareIntent& intent) {
    if (const auto sheet = InstantiatePrefab(kTemplate, false)) {
        sheet->Fill(intent);
    }
}

// Both values are encoded, since a raw "&" in a subject such as "Tips & tricks" would end the
// subject field early.
std::string ShareSheetUI::MailAddress(const ShareIntent& intent) {
    return "mailto:?subject=" + StringFormatMethods::PercentEncoded(intent.subject) +
           "&body=" + StringFormatMethods::PercentEncoded(intent.text);
}

void ShareSheetUI::Awake() {
    chooserTitle = Find<engine::Text>("chooserTitle");
    subject = Find<engine::Text>("subject");
    text = Find<engine::Text>("text");
    BlockWhatLiesUnder();
}

void ShareSheetUI::Fill(const ShareIntent& request) {
    intent = request;
    chooserTitle.SetText(request.chooserTitle);
    subject.SetText(request.subject);
    text.SetText(request.text);
}

void ShareSheetUI::OnButtonPressed(const std::string& name) {
    if (name == "Copy") {
        SystemClipboard().SetText(intent.text);
    } else if (name == "Email") {
        WebPages::Open(MailAddress(intent), platform::PageRequester::ShareSheet);
    }
    // Destruction comes last because the branches above still read the request. A name other than
    // these three leaves the sheet open.
    if (name == "Copy" || name == "Email" || name == "Close") {
        engine::Scene::Destroy(*this);
    }
}

}  // namespace spades
