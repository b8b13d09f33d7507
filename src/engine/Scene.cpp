/*
 * Owns the scene's objects in one list and drives them through each frame. Adopt puts an object in
 * the list, and the frame steps walk that list, skipping what is destroyed or inactive. Destroy
 * only marks a subtree and cuts its ties, so pointers to those objects stay valid until EndFrame
 * or Clear erases them. A scene change is stored by Load and carried out in EndFrame, when no step
 * is walking the list.
 */
#include "engine/Scene.h"

#include "engine/Log.h"
#include "engine/Pointer.h"
#include "engine/Templates.h"

namespace engine {
namespace {

struct State {
    std::vector<std::unique_ptr<Object>> objects;
    std::function<void()> pendingLoad;
};

State& Current() {
    static State state;
    return state;
}

// Lists a parent before its children, so OnDestroy runs from the top of the subtree down.
void CollectSubtree(Object& root, std::vector<Object*>& out) {
    out.push_back(&root);
    for (Object* child : root.Children()) {
        CollectSubtree(*child, out);
    }
}

}  // namespace

void Scene::Adopt(std::unique_ptr<Object> object, Object* parent,
                  const std::function<void(Object&)>& prepare) {
    // The reference outlives the move below and later growth of the list, because the list holds
    // pointers.
    Object& adopted = *object;
    Current().objects.push_back(std::move(object));
    if (parent != nullptr) {
        adopted.SetParent(parent, false);
    }
    if (prepare) {
        prepare(adopted);
    }
    adopted.Awake();
}

template <class F>
void Scene::ForEachActive(F step) {
    auto& objects = Current().objects;
    // Objects made during this step join from the next frame on.
    const std::size_t count = objects.size();
    // Goes by index and reads the list afresh each time, since a step may create objects and move
    // the list's storage.
    for (std::size_t i = 0; i < count; ++i) {
        Object& object = *objects[i];
        if (!object.destroyed && object.ActiveInHierarchy()) {
            step(object);
        }
    }
}

void Scene::RunFrame() {
    Pointer::BeginFrame();
    Templates::DispatchControls();
    StartPending();
    Update();
    Sequences::Tick();
    LateUpdate();
    EndFrame();
}

void Scene::StartPending() {
    ForEachActive([](Object& object) {
        if (!object.started) {
            // Set before the call, so Start runs once per object. An object that is inactive now
            // gets its Start in the first frame that finds it active.
            object.started = true;
            object.Start();
        }
    });
}

void Scene::Update() {
    ForEachActive([](Object& object) {
        // An object created or activated by another's Start may be reached here before its own
        // Start; it waits for the next frame.
        if (object.started) {
            object.Update();
        }
    });
}

void Scene::LateUpdate() {
    ForEachActive([](Object& object) {
        if (object.started) {
            object.LateUpdate();
        }
    });
}

void Scene::Pause(bool paused) {
    ForEachActive([paused](Object& object) { object.OnPause(paused); });
}

void Scene::Destroy(Object& object) {
    if (object.destroyed) {
        return;
    }
    std::vector<Object*> doomed;
    // Gathered before Detach and before any handler runs, so changes that OnDestroy makes to the
    // tree can't alter who is destroyed.
    CollectSubtree(object, doomed);
    object.Detach();
    worldChanged = true;
    for (Object* each : doomed) {
        // An earlier OnDestroy in this loop may have destroyed this one already.
        if (each->destroyed) {
            continue;
        }
        each->destroyed = true;
        each->life->object = nullptr;
        Sequences::StopAll(*each);
        each->OnDestroy();
    }
}

Object* Scene::Find(std::string_view path) {
    // For "CanvasUIRoot/DynamicObjects" the first name has 12 characters and the rest starts at
    // 13. The first live root with that name decides the result; later roots of the same name
    // aren't tried.
    const std::string_view first = path.substr(0, path.find('/'));
    for (Object* root : Roots()) {
        if (root->Name() == first) {
            return first.size() == path.size() ? root : root->FindChild(path.substr(first.size() + 1));
        }
    }
    return nullptr;
}

std::vector<Object*> Scene::Roots() {
    std::vector<Object*> roots;
    for (const auto& object : Current().objects) {
        if (!object->destroyed && object->Parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

void Scene::Load(std::function<void()> build) {
    // A second call before the end of the frame replaces the first.
    Current().pendingLoad = std::move(build);
}

void Scene::EndFrame() {
    auto& state = Current();
    // Sequence frames go before the objects, so destructors of their locals still run while the
    // destroyed objects exist.
    Sequences::Collect();
    std::erase_if(state.objects, [](const std::unique_ptr<Object>& object) { return object->destroyed; });
    if (state.pendingLoad) {
        // Emptied before anything else runs, so a Load called from OnDestroy or from `build` is
        // kept for the next frame's end.
        auto build = std::exchange(state.pendingLoad, {});
        for (Object* root : Roots()) {
            if (!root->IsKeptAcrossScenes()) {
                Destroy(*root);
            }
        }
        Sequences::Collect();
        std::erase_if(state.objects, [](const std::unique_ptr<Object>& object) { return object->destroyed; });
        build();
    }
    Templates::FreeDropped();
}

void Scene::Quit() {
    // Inactive objects get no OnQuit, but Clear destroys them too, along with roots kept across
    // scenes.
    ForEachActive([](Object& object) { object.OnQuit(); });
    Clear();
}

void Scene::Clear() {
    auto& state = Current();
    // Destroying may create objects (a popup's action may open another), so go until none is left.
    for (int round = 0; round < 8 && !state.objects.empty(); ++round) {
        for (Object* root : Roots()) {
            Destroy(*root);
        }
        Sequences::Collect();
        std::erase_if(state.objects, [](const std::unique_ptr<Object>& object) { return object->destroyed; });
    }
    state.pendingLoad = {};
}

int Scene::ObjectCount() {
    // Destroyed objects count until they are freed.
    return static_cast<int>(Current().objects.size());
}

bool Scene::TakeWorldChanged() {
    return std::exchange(worldChanged, false);
}

}  // namespace engine
