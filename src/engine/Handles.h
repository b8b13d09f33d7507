#pragma once
// The typed handles through which a screen reaches the parts of its template by objectName (see
// Object::Find). Each is a small value; one whose object is gone, or that didn't bind, does nothing.
// Handlers given to controls run during the frame, never inside the control's own signal.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Templates.h"
#include "engine/Vec.h"

class QVariant;

namespace engine {

class Picture;

// Any part of a template: shown or hidden, its opacity (the group's, children included), place and scale.
class Group {
public:
    static constexpr HandleKind kKind = HandleKind::Group;
    Group() = default;
    explicit Group(ItemLink link) : link(std::move(link)) {}

    bool IsBound() const;
    std::string Name() const;
    // Gives the part another objectName, which the driver's look goes by (a list row named after what it
    // shows); handles already bound to it keep working.
    void Rename(std::string_view name) const;
    bool Visible() const;
    void SetVisible(bool visible) const;
    float Opacity() const;
    void SetOpacity(float opacity) const;
    // In its parent's coordinates, canvas pixels, y down.
    Vec2 Position() const;
    void SetPosition(Vec2 position) const;
    // On the canvas.
    Vec2 CanvasPosition() const;
    void SetCanvasPosition(Vec2 position) const;
    float Scale() const;
    void SetScale(float scale) const;
    // Degrees about the item's centre, clockwise on the canvas.
    float Rotation() const;
    void SetRotation(float degrees) const;
    Vec2 Size() const;

    const ItemLink& Link() const { return link; }

protected:
    QQuickItem* Item() const;
    void Set(const char* property, const QVariant& value) const;
    ItemLink link;
};

// A label: plain text, unless the game itself writes mark-up.
class Text : public Group {
public:
    static constexpr HandleKind kKind = HandleKind::Text;
    using Group::Group;
    std::string Value() const;
    void SetText(std::string_view text) const;
    // Styled text (bold, colour): only for text the game composes, never for a player's words.
    void SetMarkup(std::string_view markup) const;
};

class Image : public Group {
public:
    static constexpr HandleKind kKind = HandleKind::Image;
    using Group::Group;
    // A resource picture by path without extension, such as "Images/Avatars/Avatar03".
    void SetPicture(std::string_view path) const;
    // A picture from outside, already decoded.
    void SetPicture(const Picture& picture) const;
};

// A picture that fills its part of the template and scrolls within it, wrapping round like a repeating
// texture, by an offset in widths and heights of the picture: x moves it left, y moves it down.
class ScrollingImage : public Image {
public:
    static constexpr HandleKind kKind = HandleKind::ScrollingImage;
    using Image::Image;
    Vec2 TextureOffset() const;
    void SetTextureOffset(Vec2 offset) const;
    // The picture's box in pixels of the window, as the canvas is scaled to it.
    Vec2 SizeInPixels() const;
};

class Button : public Group {
public:
    static constexpr HandleKind kKind = HandleKind::Button;
    using Group::Group;
    bool Interactable() const;
    void SetInteractable(bool interactable) const;
    void SetLabel(std::string_view text) const;
    // The player's press-down on the button, told during the frame; a button that can't be pressed
    // tells none. Any button of a template will do: a plain one, a tab or a switch.
    void OnPressDown(std::function<void()> handler) const;
};

class Toggle : public Group {
public:
    static constexpr HandleKind kKind = HandleKind::Toggle;
    using Group::Group;
    bool IsOn() const;
    // Sets the switch without reporting it as the player's change.
    void SetOn(bool on) const;
    void OnChanged(std::function<void(bool)> handler) const;
};

class Dropdown : public Group {
public:
    static constexpr HandleKind kKind = HandleKind::Dropdown;
    using Group::Group;
    void SetOptions(const std::vector<std::string>& options) const;
    int Value() const;
    void SetValue(int index) const;
    void OnChanged(std::function<void(int)> handler) const;
};

class Slider : public Group {
public:
    static constexpr HandleKind kKind = HandleKind::Slider;
    using Group::Group;
    float Value() const;
    void SetValue(float value) const;
    void SetRange(float from, float to) const;
    void OnChanged(std::function<void(float)> handler) const;
};

// A list that scrolls vertically.
class ScrollView : public Group {
public:
    static constexpr HandleKind kKind = HandleKind::ScrollView;
    using Group::Group;
    float ContentY() const;
    void SetContentY(float y) const;
    float ContentHeight() const;
    // 1 at the top, 0 at the bottom.
    void SetNormalizedPosition(float position) const;
    // The item that the rows are laid out in.
    Group Content() const;
};

class InputField : public Group {
public:
    static constexpr HandleKind kKind = HandleKind::InputField;
    using Group::Group;
    std::string Value() const;
    void SetText(std::string_view text) const;
    void SetPlaceholder(std::string_view text) const;
    void SetPassword(bool hidden) const;
    // A field that isn't interactable shows its text faded and takes no typing.
    void SetInteractable(bool interactable) const;
    void OnEdited(std::function<void(std::string)> handler) const;
    void OnSubmitted(std::function<void(std::string)> handler) const;
};

// A rectangle of a template in which the table's world is drawn: the sprites of `root` and all that
// lies under it, so a screen can lay cards under and over its own parts.
class WorldView : public Group {
public:
    static constexpr HandleKind kKind = HandleKind::WorldView;
    using Group::Group;
    void Show(const Ref<Object>& root) const;
};

}  // namespace engine
