#pragma once
// A static list of callbacks, each tied to a scene object that owns it: a handler dies with its owner.
// Raising is safe while handlers are added or removed, their own included; a handler added during a
// raise first hears the next one.
//
//   static inline engine::Event<int> CoinsChanged;
//   int id = CoinsChanged.Add(*this, [this](int coins) { ShowCoins(coins); });
//   CoinsChanged.Remove(id);

#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Object& owner, Handler handler) {
        const int id = ++lastId;
        entries.push_back(std::make_shared<Entry>(Entry{id, Ref<Object>(owner), std::move(handler)}));
        return id;
    }

    void Remove(int id) {
        std::erase_if(entries, [id](const std::shared_ptr<Entry>& entry) {
            if (entry->id != id) {
                return false;
            }
            entry->removed = true;
            return true;
        });
    }

    void RemoveAll(const Object& owner) {
        std::erase_if(entries, [&owner](const std::shared_ptr<Entry>& entry) {
            if (entry->owner.Get() != &owner && entry->owner) {
                return false;
            }
            entry->removed = true;
            return true;
        });
    }

    void Raise(Args... args) {
        // The handlers as they stood when the raise began; each is held while it runs.
        const auto snapshot = entries;
        for (const auto& entry : snapshot) {
            if (!entry->removed && entry->owner) {
                entry->handler(args...);
            }
        }
        std::erase_if(entries, [](const std::shared_ptr<Entry>& entry) { return !entry->owner; });
    }

    int Count() const {
        int count = 0;
        for (const auto& entry : entries) {
            count += entry->owner && !entry->removed ? 1 : 0;
        }
        return count;
    }

private:
    struct Entry {
        int id;
        Ref<Object> owner;
        Handler handler;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries;
    int lastId = 0;
};

}  // namespace engine
