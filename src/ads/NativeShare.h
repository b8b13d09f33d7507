#pragma once
// Shares a link with a subject, or a picture, through the device's share sheet.

#include <optional>
#include <string>

namespace spades {

class NativeShare {
public:
    static constexpr auto kChooserTitle = "Share via";
    static constexpr auto kImageSubject = "Play with me!";

    // The sheet's text is the address, after the message and a line break when there is one.
    static void ShareLink(const std::string& url, const std::string& title,
                          const std::optional<std::string>& message);
    static void ShareImage(const std::string& imagePath, const std::string& message);
    static void ShareScreenshot(const std::string& filePath, const std::string& message);
};

}  // namespace spades
