/*
 * Turns calls on small handle values into reads and writes on Qt Quick items, and control signals
 * into handlers that run in a later frame. Methods reach their item through Group::Item, which
 * gives null once the owner is gone; reads then fall back to a neutral value and writes do
 * nothing. What only some controls have is reached by property name, and written through Set. The
 * player's input comes back through Subscribe, which ties a relay to the item and reads the
 * control's value just before it calls the handler.
 */
#include "engine/Handles.h"

#include <QQuickItem>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include "engine/ControlRelay.h"
#include "engine/Log.h"
#include "engine/Picture.h"
#include "engine/PictureProvider.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/WorldPainter.h"

namespace engine {
namespace {

// Values of the QML enumerations that the handles set.
constexpr int kPlainText = 0;
constexpr int kStyledText = 2;
constexpr int kEchoNormal = 0;
constexpr int kEchoPassword = 2;

QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Runs `read` and then `handler` during the frame after the control's signal, if both sides still live.
template <class T>
void Subscribe(const ItemLink& link, const char* signal, std::function<T(QQuickItem&)> read,
               std::function<void(T)> handler) {
    if (link.item == nullptr) {
        return;
    }
    // A QPointer and a Ref turn false when the item or the owner is gone, so a relay that fires
    // after that skips the handler; a raw pointer would dangle.
    QPointer<QQuickItem> item(link.item);
    Ref<Object> owner = link.owner;
    new ControlRelay(link.item, signal, [item, owner, read, handler] {
        if (item && owner) {
            handler(read(*item));
        }
    });
}

}  // namespace

bool Group::IsBound() const {
    return Item() != nullptr;
}

// The owner is asked first, so a handle whose owner is gone counts as unbound even while its item
// still stands.
QQuickItem* Group::Item() const {
    return link.owner ? link.item : nullptr;
}

void Group::Set(const char* property, const QVariant& value) const {
    if (QQuickItem* item = Item()) {
        // For a name that the item doesn't declare, setProperty adds a dynamic property and
        // changes nothing on screen. The false it returns is dropped here, so names must match the
        // template's item exactly.
        item->setProperty(property, value);
    }
}

std::string Group::Name() const {
    QQuickItem* item = Item();
    return item != nullptr ? item->objectName().toStdString() : std::string();
}

// This is Qt's effective visibility: under a hidden parent it is false even right after
// SetVisible(true).
bool Group::Visible() const {
    QQuickItem* item = Item();
    return item != nullptr && item->isVisible();
}

void Group::SetVisible(bool visible) const {
    if (QQuickItem* item = Item()) {
        item->setVisible(visible);
    }
}

float Group::Opacity() const {
    QQuickItem* item = Item();
    return item != nullptr ? static_cast<float>(item->opacity()) : 0;
}

void Group::SetOpacity(float opacity) const {
    if (QQuickItem* item = Item()) {
        item->setOpacity(opacity);
    }
}

Vec2 Group::Position() const {
    QQuickItem* item = Item();
    return item != nullptr ? Vec2{static_cast<float>(item->x()), static_cast<float>(item->y())} : Vec2{};
}

void Group::SetPosition(Vec2 position) const {
    if (QQuickItem* item = Item()) {
        item->setPosition({position.x, position.y});
    }
}

Vec2 Group::CanvasPosition() const {
    QQuickItem* item = Item();
    if (item == nullptr) {
        return {};
    }
    // The item's own scale and rotation count too, as they move its corner about the centre: a 100
    // by 100 item at 0, 0 of the canvas, scaled to 0.5, gives 25, 25.
    const QPointF point = item->mapToItem(Runtime::Instance().CanvasRoot(), QPointF(0, 0));
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

void Group::SetCanvasPosition(Vec2 position) const {
    QQuickItem* item = Item();
    if (item == nullptr || item->parentItem() == nullptr) {
        return;
    }
    // setPosition takes the parent's coordinates, so the canvas point is mapped into the parent
    // first; an item without a parent stays where it is.
    const QPointF local =
        item->parentItem()->mapFromItem(Runtime::Instance().CanvasRoot(), {position.x, position.y});
    item->setPosition(local);
}

float Group::Scale() const {
    QQuickItem* item = Item();
    return item != nullptr ? static_cast<float>(item->scale()) : 1;
}

void Group::SetScale(float scale) const {
    if (QQuickItem* item = Item()) {
        item->setScale(scale);
    }
}

void Group::Rename(std::string_view name) const {
    if (QQuickItem* item = Item()) {
        item->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
}

float Group::Rotation() const {
    const QQuickItem* item = Item();
    return item != nullptr ? static_cast<float>(item->rotation()) : 0;
}

void Group::SetRotation(float degrees) const {
    if (QQuickItem* item = Item()) {
        item->setRotation(degrees);
    }
}

Vec2 Group::Size() const {
    QQuickItem* item = Item();
    return item != nullptr ? Vec2{static_cast<float>(item->width()), static_cast<float>(item->height())}
                           : Vec2{};
}

std::string Text::Value() const {
    QQuickItem* item = Item();
    return item != nullptr ? item->property("text").toString().toStdString() : std::string();
}

void Text::SetText(std::string_view text) const {
    // The format goes first: after SetMarkup the label is no longer set to plain, and a text set
    // before the switch could be read as mark-up for a moment.
    Set("textFormat", kPlainText);
    Set("text", ToQt(text));
}

void Text::SetMarkup(std::string_view markup) const {
    Set("textFormat", kStyledText);
    Set("text", ToQt(markup));
}

void Image::SetPicture(std::string_view path) const {
    const auto file = Resources::Find(path, {".svg", ".png"});
    if (!file) {
        // A missing picture leaves the old source in place, so the part keeps showing what it had.
        Log::Error("no picture '{}' in the resources", path);
        return;
    }
    Set("source", QUrl::fromLocalFile(QString::fromStdString(file->string())));
}

void Image::SetPicture(const Picture& picture) const {
    // The source property takes a URL, not pixels, so the image is registered with the provider
    // and loaded through the address that Add returns.
    Set("source", QUrl(PictureProvider::Add(picture.Image())));
}

Vec2 ScrollingImage::TextureOffset() const {
    QQuickItem* item = Item();
    if (item == nullptr) {
        return {};
    }
    return {item->property("offsetX").toFloat(), item->property("offsetY").toFloat()};
}

void ScrollingImage::SetTextureOffset(Vec2 offset) const {
    Set("offsetX", offset.x);
    Set("offsetY", offset.y);
}

Vec2 ScrollingImage::SizeInPixels() const {
    // Without a Runtime the canvas counts as unscaled. At a scale of 1.5 a box of 200 by 100 gives
    // 300 by 150.
    const double scale = Runtime::Exists() ? Runtime::Instance().CanvasScale() : 1.0;
    return Size() * static_cast<float>(scale);
}

bool Button::Interactable() const {
    QQuickItem* item = Item();
    return item != nullptr && item->isEnabled();
}

void Button::SetInteractable(bool interactable) const {
    Set("enabled", interactable);
}

void Button::SetLabel(std::string_view text) const {
    Set("text", ToQt(text));
}

// Subscribe hands over a value, but a press has none: the reader gives a dummy true and the
// wrapper drops it.
void Button::OnPressDown(std::function<void()> handler) const {
    Subscribe<bool>(
        link, SIGNAL(pressed()), [](QQuickItem&) { return true; },
        [handler = std::move(handler)](bool) { handler(); });
}

bool Toggle::IsOn() const {
    QQuickItem* item = Item();
    return item != nullptr && item->property("checked").toBool();
}

void Toggle::SetOn(bool on) const {
    Set("checked", on);
}

// Qt Quick emits toggled() when the player switches the control, not when checked is set from
// code, so a handler may call SetOn without setting itself off again.
void Toggle::OnChanged(std::function<void(bool)> handler) const {
    Subscribe<bool>(
        link, SIGNAL(toggled()), [](QQuickItem& item) { return item.property("checked").toBool(); },
        std::move(handler));
}

void Dropdown::SetOptions(const std::vector<std::string>& options) const {
    QStringList list;
    for (const std::string& option : options) {
        list.append(QString::fromStdString(option));
    }
    Set("model", list);
}

int Dropdown::Value() const {
    QQuickItem* item = Item();
    return item != nullptr ? item->property("currentIndex").toInt() : -1;
}

void Dropdown::SetValue(int index) const {
    Set("currentIndex", index);
}

// Like toggled(), activated(int) stands for the player's choice alone. Its index isn't passed
// along: currentIndex is read as the handler is about to run, so the handler gets the value of
// that moment.
void Dropdown::OnChanged(std::function<void(int)> handler) const {
    Subscribe<int>(
        link, SIGNAL(activated(int)), [](QQuickItem& item) { return item.property("currentIndex").toInt(); },
        std::move(handler));
}

float Slider::Value() const {
    QQuickItem* item = Item();
    return item != nullptr ? item->property("value").toFloat() : 0;
}

void Slider::SetValue(float value) const {
    Set("value", value);
}

void Slider::SetRange(float from, float to) const {
    Set("from", from);
    Set("to", to);
}

void Slider::OnChanged(std::function<void(float)> handler) const {
    Subscribe<float>(
        link, SIGNAL(moved()), [](QQuickItem& item) { return item.property("value").toFloat(); },
        std::move(handler));
}

float ScrollView::ContentY() const {
    QQuickItem* item = Item();
    return item != nullptr ? item->property("contentY").toFloat() : 0;
}

void ScrollView::SetContentY(float y) const {
    Set("contentY", y);
}

float ScrollView::ContentHeight() const {
    QQuickItem* item = Item();
    return item != nullptr ? item->property("contentHeight").toFloat() : 0;
}

void ScrollView::SetNormalizedPosition(float position) const {
    QQuickItem* item = Item();
    if (item == nullptr) {
        return;
    }
    // The range is how far contentY can go. Content of 1000 in a view of 400 gives 600: position 1
    // sets 0, 0.25 sets 450 and 0 sets 600. Content shorter than the view gives a range of 0 and
    // stays at the top.
    const float range = std::max(0.0f, ContentHeight() - static_cast<float>(item->height()));
    SetContentY((1 - std::clamp(position, 0.0f, 1.0f)) * range);
}

Group ScrollView::Content() const {
    QQuickItem* item = Item();
    if (item == nullptr) {
        return {};
    }
    // The rows' item gets the same owner, so the new handle goes dead together with this one.
    // Without a contentItem the view itself stands in.
    auto* content = item->property("contentItem").value<QQuickItem*>();
    return Group(ItemLink{link.owner, content != nullptr ? content : item});
}

std::string InputField::Value() const {
    QQuickItem* item = Item();
    return item != nullptr ? item->property("text").toString().toStdString() : std::string();
}

void InputField::SetText(std::string_view text) const {
    Set("text", ToQt(text));
}

void InputField::SetPlaceholder(std::string_view text) const {
    Set("placeholderText", ToQt(text));
}

void InputField::SetPassword(bool hidden) const {
    Set("echoMode", hidden ? kEchoPassword : kEchoNormal);
}

void InputField::SetInteractable(bool interactable) const {
    Set("enabled", interactable);
}

// SetText sends no textEdited(), so filling the field from code calls no handler.
void InputField::OnEdited(std::function<void(std::string)> handler) const {
    Subscribe<std::string>(
        link, SIGNAL(textEdited()),
        [](QQuickItem& item) { return item.property("text").toString().toStdString(); }, std::move(handler));
}

void InputField::OnSubmitted(std::function<void(std::string)> handler) const {
    Subscribe<std::string>(
        link, SIGNAL(accepted()),
        [](QQuickItem& item) { return item.property("text").toString().toStdString(); }, std::move(handler));
}

void WorldView::Show(const Ref<Object>& root) const {
    QQuickItem* item = Item();
    if (item == nullptr) {
        return;
    }
    // An item keeps one painter: showing another root changes that painter's root and adds no
    // second one on top.
    if (WorldPainter* painter = WorldPainter::In(item)) {
        painter->SetRoot(root);
        return;
    }
    new WorldPainter(item, root);  // a child of the template item, which owns it
    WorldPainter::RedrawAll();
}

}  // namespace engine
