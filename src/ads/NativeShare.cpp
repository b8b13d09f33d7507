/*
 * Turns a link or a picture file into a ShareIntent and hands it to ShareSheet::Send; nothing is
 * kept between calls.
 */
#include "ads/NativeShare.h"

#include "ads/ShareSheet.h"

namespace spades {

void NativeShare::ShareLink(const std::string& url, const std::string& title,
                            const std::optional<std::string>& message) {
    // With the message "Join me" and the address "a/b" the text is "Join me", a line break, then
    // "a/b"; without a message it is just "a/b".
    const std::string text = message ? *message + "\n" + url : url;
    ShareSheet::Send(
        {.type = "text/plain", .subject = title, .text = text, .stream = "", .chooserTitle = kChooserTitle});
}

void NativeShare::ShareImage(const std::string& imagePath, const std::string& message) {
    ShareSheet::Send({.type = "image/png",
                      .subject = kImageSubject,
                      .text = message,
                      .stream = "file://" + imagePath,
                      .chooserTitle = kChooserTitle});
}

void NativeShare::ShareScreenshot(const std::string& filePath, const std::string& message) {
    ShareImage(filePath, message);
}

}  // namespace spades
