#pragma once
// The scene: it owns every scene object, runs their steps each frame and frees destroyed ones at the end
// of the frame. The program has two scenes, the splash scene and the main scene; loading the main scene
// is its one scene change, and only root objects marked KeepAcrossScenes survive it.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

class Scene {
public:
    // Creates an object under `parent` (none: the scene root); its Awake runs during this call.
    template <class T, class... Args>
    static Ref<T> Create(Object* parent, Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T& created = *object;
        Adopt(std::move(object), parent);
        return Ref<T>(created);
    }

    // Takes effect at once: Refs read as none, sequences stop, OnDestroy runs, for the object and all
    // that lie under it. Safe from inside the object's own sequences and handlers.
    static void Destroy(Object& object);
    static void Destroy(const Ref<Object>& object) {
        if (object) {
            Destroy(*object);
        }
    }

    // A live root object by name, or a path of names separated by '/' ("CanvasUIRoot/DynamicObjects").
    static Object* Find(std::string_view path);
    static std::vector<Object*> Roots();

    // Replaces the scene at the end of the frame: every root object not kept is destroyed, then `build`
    // makes the new one.
    static void Load(std::function<void()> build);

    // Steps 2 to 7 of a frame (see Runtime.h), once the clocks have advanced.
    static void RunFrame();
    // The steps of a frame, in the order RunFrame calls them.
    static void StartPending();
    static void Update();
    static void LateUpdate();
    static void EndFrame();
    static void Pause(bool paused);
    // Runs OnQuit on every object, then destroys them all.
    static void Quit();
    // Destroys and frees everything at once; for the end of the program.
    static void Clear();

    static int ObjectCount();
    // Whether anything drawn in the world has moved or changed since the last call.
    static bool TakeWorldChanged();

private:
    friend class Object;
    friend class Templates;
    // `prepare` runs after the object has joined the scene and before its Awake.
    static void Adopt(std::unique_ptr<Object> object, Object* parent,
                      const std::function<void(Object&)>& prepare = {});
    template <class F>
    static void ForEachActive(F step);
    static inline bool worldChanged = true;
};

}  // namespace engine
