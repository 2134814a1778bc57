#pragma once
// Membership of a component in the list of the enabled instances of its
// kind (cameras, lights, renderers), which backends walk instead of searching
// the scene. The component adds itself in OnEnable and removes itself in
// OnDisable; destruction removes it too. The list keeps enable order.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class EnabledList {
public:
    explicit EnabledList(T* owner) : owner_(owner) {}
    ~EnabledList() { Remove(); }
    EnabledList(const EnabledList&) = delete;
    EnabledList& operator=(const EnabledList&) = delete;

    void Add() {
        if (listed_) return;
        All().push_back(owner_);
        listed_ = true;
    }
    void Remove() {
        if (!listed_) return;
        auto& all = All();
        all.erase(std::find(all.begin(), all.end(), owner_));
        listed_ = false;
    }

    // Every listed instance of every scene.
    static std::vector<T*>& All() {
        static std::vector<T*> all;
        return all;
    }

private:
    T* owner_;
    bool listed_ = false;
};

}  // namespace engine
