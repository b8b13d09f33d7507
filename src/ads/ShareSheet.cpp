/*
 * Send stores the request, logs its type and text, then passes it to the installed sheet.
 */
#include "ads/ShareSheet.h"

#include "engine/Log.h"

namespace spades {
namespace {

ShareSheet::Sheet installed;
ShareIntent last;

}  // namespace

void ShareSheet::Install(Sheet sheet) {
    installed = std::move(sheet);
}

void ShareSheet::Send(const ShareIntent& intent) {
    // Kept before the sheet runs, so Last already gives this request during the sheet's call.
    last = intent;
    engine::Log::Info("Sharing ({}): {}", intent.type, intent.text);
    if (installed) {
        installed(intent);
    }
}

const ShareIntent& ShareSheet::Last() {
    return last;
}

}  // namespace spades
