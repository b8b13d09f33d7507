#include "ui/UIBase.h"

#include <algorithm>

#include "engine/Scene.h"

namespace spades {
namespace {

constexpr auto kDynamicObjectsPath = "CanvasUIRoot/DynamicObjects";

// The object and each of its ancestors, the object first.
std::vector<const engine::Object*> Chain(const engine::Object& object) {
    std::vector<const engine::Object*> chain;
    for (const engine::Object* each = &object; each != nullptr; each = each->Parent()) {
        chain.push_back(each);
    }
    return chain;
}

// Where an object stands among its siblings: later ones are drawn over earlier ones.
std::ptrdiff_t Order(const engine::Object& object) {
    if (object.Parent() != nullptr) {
        const auto& siblings = object.Parent()->Children();
        return std::find(siblings.begin(), siblings.end(), &object) - siblings.begin();
    }
    const auto roots = engine::Scene::Roots();
    return std::find(roots.begin(), roots.end(), &object) - roots.begin();
}

// Whether `upper` is drawn over `lower`: inside it, or after the branch of the tree that holds it.
bool DrawnOver(const engine::Object& upper, const engine::Object& lower) {
    if (&upper == &lower || lower.IsDescendantOf(upper)) {
        return false;
    }
    if (upper.IsDescendantOf(lower)) {
        return true;
    }
    const auto upperChain = Chain(upper);
    for (const engine::Object* mine : Chain(lower)) {
        for (const engine::Object* theirs : upperChain) {
            if (mine->Parent() == theirs->Parent()) {
                return Order(*theirs) > Order(*mine);
            }
        }
    }
    return false;
}

}  // namespace

void UIBase::OnButtonPressed(std::string_view sender) {
    if (TakesInput()) {
        OnButtonPressed(std::string(sender));
    }
}

void UIBase::OnButtonDown(std::string_view sender) {
    if (TakesInput()) {
        OnButtonDown(std::string(sender));
    }
}

bool UIBase::TakesInput() const {
    return ActiveInHierarchy() && !hiding && !IsCovered(*this);
}

bool UIBase::IsCovered(const engine::Object& object) {
    std::erase_if(blockers, [](const engine::Ref<engine::Object>& each) { return !each; });
    return std::any_of(blockers.begin(), blockers.end(), [&object](const engine::Ref<engine::Object>& each) {
        return each->ActiveInHierarchy() && DrawnOver(*each, object);
    });
}

engine::Object* UIBase::DynamicObjects() {
    return engine::Scene::Find(kDynamicObjectsPath);
}

void UIBase::BlockWhatLiesUnder() {
    blockers.emplace_back(this);
}

}  // namespace spades
