/*
 * Keeps a tree of scene objects, each storing its place, rotation and scale relative to its
 * parent. World values aren't cached: Position, Rotation and WorldScale walk up to the root at
 * each call, and SetPosition and SetRotation turn a world value back into a local one. The
 * transform setters raise a flag in Scene through Touch. Visibility and parentage are also passed
 * on to the template view, where the object has one.
 */
#include "engine/Object.h"

#include <algorithm>

#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TemplateView.h"

namespace engine {
namespace {

// Undoes a scale axis by axis. A scale of 0 can't be undone and gives 0, not infinity.
Vec3 Divide(Vec3 v, Vec3 by) {
    auto safe = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {safe(v.x, by.x), safe(v.y, by.y), safe(v.z, by.z)};
}

}  // namespace

const std::shared_ptr<detail::Life>& detail::LifeOf(const Object& object) {
    return object.life;
}

Object::Object(std::string objectName)
    : name(std::move(objectName)), life(std::make_shared<detail::Life>(detail::Life{this})) {}

Object::~Object() {
    // Holders of the shared Life can outlast the object; the null tells them that it is gone.
    life->object = nullptr;
}

bool Object::ActiveInHierarchy() const {
    for (const Object* each = this; each != nullptr; each = each->parent) {
        if (!each->active) {
            return false;
        }
    }
    return !destroyed;
}

void Object::SetActive(bool value) {
    if (active == value) {
        return;
    }
    active = value;
    Touch();
    if (view) {
        view->SetVisible(value);
    }
    if (!value) {
        // Turning off stops the sequences of the whole subtree, though the children keep their own
        // active flags. Turning on again restarts none.
        std::vector<const Object*> pending{this};
        while (!pending.empty()) {
            const Object* each = pending.back();
            pending.pop_back();
            Sequences::StopAll(*each);
            pending.insert(pending.end(), each->children.begin(), each->children.end());
        }
    }
}

void Object::Detach() {
    if (parent != nullptr) {
        std::erase(parent->children, this);
        parent = nullptr;
    }
    if (view) {
        view->Hide();
    }
}

void Object::SetParent(Object* newParent, bool keepWorld) {
    // An object can't go under itself or its own descendant: the loop would make the walks up the
    // tree endless.
    if (newParent == parent || newParent == this ||
        (newParent != nullptr && newParent->IsDescendantOf(*this))) {
        return;
    }
    // Read before the parent changes, since all three are worked out through it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    if (parent != nullptr) {
        std::erase(parent->children, this);
    }
    parent = newParent;
    if (parent != nullptr) {
        parent->children.push_back(this);
    }
    if (keepWorld) {
        SetPosition(position);
        SetRotation(rotation);
        // An object of world scale 2 under a parent of world scale 4 gets a local scale of 0.5 and
        // so keeps its size.
        localScale = parent != nullptr ? Divide(scale, parent->WorldScale()) : scale;
    }
    if (view) {
        view->Reparent(parent);
    }
    Touch();
}

bool Object::IsDescendantOf(const Object& ancestor) const {
    for (const Object* each = parent; each != nullptr; each = each->parent) {
        if (each == &ancestor) {
            return true;
        }
    }
    return false;
}

Object* Object::FindChild(std::string_view path) const {
    const std::string_view first = path.substr(0, path.find('/'));
    for (Object* child : children) {
        if (child->name == first) {
            // The first child with the name decides: given two children A, of which only the
            // second holds B, the path A/B finds nothing.
            return first.size() == path.size() ? child : child->FindChild(path.substr(first.size() + 1));
        }
    }
    return nullptr;
}

void Object::Touch() const {
    Scene::worldChanged = true;
}

void Object::SetLocalPosition(Vec3 value) {
    localPosition = value;
    Touch();
}

void Object::SetLocalRotation(Quat value) {
    localRotation = value;
    Touch();
}

void Object::SetLocalScale(Vec3 value) {
    localScale = value;
    Touch();
}

Vec3 Object::Position() const {
    return parent != nullptr ? parent->ToWorld(localPosition) : localPosition;
}

Vec3 Object::ToWorld(Vec3 local) const {
    // Scale first, then rotation, then the move. An unrotated object at x 10 with scale 2 puts
    // local x 1 at 12; SetPosition goes back through the parent in reverse: (12 - 10) / 2 = 1.
    return Position() + Rotation().Rotate(local.Times(WorldScale()));
}

void Object::SetPosition(Vec3 world) {
    if (parent == nullptr) {
        SetLocalPosition(world);
        return;
    }
    const Vec3 relative = parent->Rotation().Inverse().Rotate(world - parent->Position());
    SetLocalPosition(Divide(relative, parent->WorldScale()));
}

Quat Object::Rotation() const {
    return parent != nullptr ? parent->Rotation() * localRotation : localRotation;
}

void Object::SetRotation(Quat world) {
    SetLocalRotation(parent != nullptr ? (parent->Rotation().Inverse() * world).Normalized() : world);
}

Vec3 Object::WorldScale() const {
    return parent != nullptr ? parent->WorldScale().Times(localScale) : localScale;
}

Sprite& Object::AddSprite() {
    if (!sprite) {
        sprite = std::make_unique<Sprite>(*this);
    }
    Touch();
    return *sprite;
}

Collider& Object::AddCollider() {
    if (!collider) {
        collider = std::make_unique<Collider>();
        // The size is taken from the sprite only when the collider is made, so a sprite added
        // afterwards doesn't change it here.
        if (sprite) {
            collider->size = sprite->Size();
        }
    }
    return *collider;
}

SequenceHandle Object::StartSequence(Sequence sequence) {
    return Sequences::Start(*this, std::move(sequence));
}

void Object::StopSequence(const SequenceHandle& handle) {
    Sequences::Stop(handle);
}

void Object::StopAllSequences() {
    Sequences::StopAll(*this);
}

ItemLink Object::Lookup(std::string_view objectName, HandleKind kind, Presence presence) const {
    if (!view) {
        // An optional part may be missing without a word; either way the empty link makes a handle
        // that does nothing.
        if (presence == Presence::Required) {
            Log::Error("'{}' has no template, so it has no '{}'", name, objectName);
        }
        return ItemLink{};
    }
    return view->Lookup(*this, objectName, kind, presence);
}

}  // namespace engine
