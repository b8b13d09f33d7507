#pragma once
// A weak handle to a scene object. It reads as none from the moment the object is destroyed, although
// the object's memory lasts until the end of the frame, so code that destroyed it may finish running.

#include <cassert>
#include <compare>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every handle to it; the object clears it when it is destroyed.
struct Life {
    Object* object = nullptr;
};
const std::shared_ptr<Life>& LifeOf(const Object& object);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object);
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : life(other.life) {}

    T* Get() const { return life && life->object ? static_cast<T*>(life->object) : nullptr; }
    T* operator->() const {
        assert(Get() && "a destroyed object was used");
        return Get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<detail::Life> life;
};

template <class T>
Ref<T>::Ref(T* object) {
    if (object != nullptr) {
        life = detail::LifeOf(*object);
    }
}

}  // namespace engine
