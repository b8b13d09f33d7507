/*
 * Builds one plain-text share request and sends it; StoreLink is read at each call, so it must be
 * set before the default text goes out.
 */
#include "ads/IntentShare.h"

#include "ads/ShareSheet.h"

namespace spades {

void IntentShare::Share(const std::optional<std::string>& message) {
    const std::string text = message && !message->empty() ? *message : std::string(kDefaultText) + StoreLink;
    ShareSheet::Send({.type = "text/plain",
                      .subject = kSubject,
                      .text = text,
                      .stream = "",
                      .chooserTitle = kChooserTitle});
}

}  // namespace spades
