/*
 * Keeps a list of changed transforms without duplicates by storing the bookkeeping in the
 * transforms themselves: a watch count, a pointer to the journal and a listed flag. Take empties
 * the list and clears the flags, so that a later change lists a transform again.
 */
#include "engine/core/TransformJournal.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Transform.h"

namespace engine {

TransformJournal::~TransformJournal() { assert(watched_ == 0 && "a transform is still watched"); }

void TransformJournal::Watch(Transform& transform) {
    assert((!transform.journal_ || transform.journal_ == this) && "watched by another journal");
    if (transform.watchers_++ == 0) {
        transform.journal_ = this;
        ++watched_;
    }
}

void TransformJournal::Unwatch(Transform& transform) {
    assert(transform.journal_ == this && transform.watchers_ > 0);
    if (--transform.watchers_ == 0) Drop(transform);
}

void TransformJournal::Note(Transform& transform) {
    if (transform.journal_ == this) List(transform);
}

void TransformJournal::Take(std::vector<Transform*>& out) {
    out.clear();
    out.swap(changed_);
    for (Transform* transform : out) transform->listed_ = false;
}

void TransformJournal::List(Transform& transform) {
    if (transform.listed_) return;
    transform.listed_ = true;
    changed_.push_back(&transform);
}

void TransformJournal::Drop(Transform& transform) {
    // The list holds raw pointers, so the entry has to go when the watch ends, or Take would still
    // hand it out.
    if (transform.listed_) std::erase(changed_, &transform);
    transform.listed_ = false;
    transform.journal_ = nullptr;
    transform.watchers_ = 0;
    --watched_;
}

}  // namespace engine
