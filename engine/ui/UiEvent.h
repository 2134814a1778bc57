#pragma once
// A list of listeners that a widget calls (a button's onClick, a slider's
// onValueChanged). Listeners are removed by the id AddListener returned.
// Invoke calls the listeners present when it starts, in the order they were
// added, skipping any removed meanwhile; an exception from a listener is
// logged and the others still run. Replacing the whole event (assigning a
// fresh UiEvent) drops every listener.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        const int id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    // False when no listener has this id.
    bool RemoveListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->id == id) {
                listeners_.erase(it);
                return true;
            }
        return false;
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) {
        std::vector<int> ids;
        for (const auto& e : listeners_) ids.push_back(e.id);
        for (int id : ids) {
            const Listener* listener = Find(id);
            if (!listener) continue;
            // A copy: the listener may remove itself or replace the event.
            Listener call = *listener;
            try {
                call(args...);
            } catch (...) {
                Log::Exception("UiEvent > Invoke > a listener failed", std::current_exception());
            }
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    const Listener* Find(int id) const {
        for (const auto& e : listeners_)
            if (e.id == id) return &e.fn;
        return nullptr;
    }
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
