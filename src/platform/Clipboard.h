#pragma once
// The device's clipboard, for the codes and links that the player copies and pastes.

#include <memory>
#include <string>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string Text() const = 0;
};

// The clipboard of the window system; needs the application object of the game's window.
std::unique_ptr<Clipboard> MakeSystemClipboard();

}  // namespace platform
