#pragma once
// The transforms, among those it watches, whose world matrix changed since
// the list was last taken, each listed once in the order it first changed.
// A system that mirrors transforms elsewhere (the physics world) watches the
// ones it mirrors, so that catching up visits only what moved, not
// everything it holds.
//
// A transform is watched by one journal at a time; watching is counted, so
// it stays watched until every Watch has had its Unwatch. Every watch must
// end before the journal is destroyed. A transform destroyed while watched
// leaves the list.
#include <cstddef>
#include <vector>

namespace engine {

class Transform;

class TransformJournal {
public:
    TransformJournal() = default;
    ~TransformJournal();
    TransformJournal(const TransformJournal&) = delete;
    TransformJournal& operator=(const TransformJournal&) = delete;

    void Watch(Transform& transform);
    void Unwatch(Transform& transform);
    // Lists a watched transform that did not move, for a change its mirror
    // must take in all the same (a new shape, say).
    void Note(Transform& transform);

    bool empty() const { return changed_.empty(); }
    // Moves the list into `out` (replacing what it held) and starts a new one.
    void Take(std::vector<Transform*>& out);

private:
    friend class Transform;
    void List(Transform& transform);
    void Drop(Transform& transform);

    std::vector<Transform*> changed_;
    size_t watched_ = 0;
};

}  // namespace engine
