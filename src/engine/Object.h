#pragma once
// A scene object: a named node of the scene with a transform in world units, children, an optional
// sprite and collider, an optional screen template, and the timed sequences it owns.
//
// Steps, in the order of one frame (Runtime.h lists the whole frame):
//   Awake       during the call that creates the object (Scene::Create or Instantiate), once.
//   Start       at the beginning of the first frame after creation in which the object is active, once.
//   Update      every frame while active, in creation order.
//   LateUpdate  every frame while active, after all sequences of the frame have run.
//   OnPause     when the device pauses or resumes the game (true, then false).
//   OnQuit      once, when the program is about to end; then every object is destroyed.
//   OnDestroy   at the moment Destroy is called, after every Ref to it has begun to read as none.
// Destroy also stops every sequence the object owns; its memory is freed at the end of the frame.
// Deactivating an object stops its sequences too, and a sequence can't be started on an inactive one.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Quat.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Vec.h"

class QQuickItem;

namespace engine {

class Collider;
class Sprite;
class TemplateView;
struct ItemLink;
enum class HandleKind;

// Whether a template must have the object a handle names.
enum class Presence { Required, Optional };

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    bool IsDestroyed() const { return destroyed; }
    bool ActiveSelf() const { return active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);

    // Kept when the main scene replaces the splash scene; only for objects at the scene's root.
    void KeepAcrossScenes() { keptAcrossScenes = true; }
    bool IsKeptAcrossScenes() const { return keptAcrossScenes; }

    Object* Parent() const { return parent; }
    const std::vector<Object*>& Children() const { return children; }
    // With keepWorld the object stays where it is in the world; otherwise its local values stay.
    void SetParent(Object* newParent, bool keepWorld = true);
    // A direct child by name, or a path of names separated by '/'.
    Object* FindChild(std::string_view path) const;
    bool IsDescendantOf(const Object& ancestor) const;

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat value);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value);
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    // The scale of the object in the world, each axis on its own.
    Vec3 WorldScale() const;
    Vec3 ToWorld(Vec3 local) const;

    Sprite& AddSprite();
    Sprite* GetSprite() const { return sprite.get(); }
    Collider& AddCollider();
    Collider* GetCollider() const { return collider.get(); }

    // Starts a sequence owned by this object; it runs at once up to its first wait.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(const SequenceHandle& handle);
    // Stops every sequence of this object, the calling one included.
    void StopAllSequences();

    // The handle to an object of this object's template by its objectName. A name the template lacks
    // is an error that names both, unless the handle is optional; the handle then does nothing.
    template <class H>
    H Find(std::string_view objectName, Presence presence = Presence::Required) const {
        return H(Lookup(objectName, H::kKind, presence));
    }
    const TemplateView* View() const { return view.get(); }

    // Buttons of the template report here by the pressed object's name.
    virtual void OnButtonPressed(std::string_view /*name*/) {}
    virtual void OnButtonDown(std::string_view /*name*/) {}

protected:
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class Templates;
    friend const std::shared_ptr<detail::Life>& detail::LifeOf(const Object&);

    ItemLink Lookup(std::string_view objectName, HandleKind kind, Presence presence) const;
    void Detach();
    void Touch() const;

    std::string name;
    std::shared_ptr<detail::Life> life;
    bool active = true;
    bool destroyed = false;
    bool started = false;
    bool keptAcrossScenes = false;
    Object* parent = nullptr;
    std::vector<Object*> children;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};
    std::unique_ptr<Sprite> sprite;
    std::unique_ptr<Collider> collider;
    std::unique_ptr<TemplateView> view;
};

}  // namespace engine
