#pragma once
// A multicast event: listeners are added and removed by the id Add returns,
// and run in the order they were added. A listener may add or remove
// listeners while the event runs; changes apply from the next Invoke.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint64_t;

    Id Add(Listener listener) {
        Id id = ++lastId_;
        listeners_.emplace_back(id, std::move(listener));
        return id;
    }
    void Remove(Id id) { std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; }); }
    void Clear() { listeners_.clear(); }
    bool HasListeners() const { return !listeners_.empty(); }
    size_t count() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& [id, listener] : snapshot)
            if (listener) listener(args...);
    }

private:
    std::vector<std::pair<Id, Listener>> listeners_;
    Id lastId_ = 0;
};

}  // namespace engine
