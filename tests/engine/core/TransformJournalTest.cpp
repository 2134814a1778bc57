/*
 * Checks the journal that collects which watched transforms have changed. Each test step moves or
 * scales transforms, then takes the list and compares both its members and their order. Taking the
 * list empties it, so each comparison covers just the changes since the one before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TransformJournal.h"
#include "tests/support/CoreFixture.h"

using namespace engine;

namespace {
using TransformJournalTest = test::CoreFixture;

std::vector<Transform*> Take(TransformJournal& journal) {
    std::vector<Transform*> out;
    journal.Take(out);
    return out;
}
}  // namespace

TEST_F(TransformJournalTest, ListsEachWatchedChangeOnceUntilTakenAndForgetsWhatLeaves) {
    TransformJournal journal;
    Transform& parent = GameObject::Create("parent")->transform();
    Transform& child = GameObject::Create("child", &parent)->transform();
    Transform& other = GameObject::Create("other")->transform();
    journal.Watch(child);
    journal.Watch(other);

    parent.SetPosition({1, 0, 0});  // moves the watched child with it
    other.SetLocalScale(glm::vec3(2));
    // The child is already listed through its parent's move, so this second change neither adds it
    // again nor moves it behind other.
    child.SetLocalPosition({0, 1, 0});
    EXPECT_EQ(Take(journal), (std::vector<Transform*>{&child, &other}));
    EXPECT_TRUE(journal.empty());

    parent.SetPosition({2, 0, 0});
    // Note lists a transform by hand, though nothing about it has changed.
    journal.Note(other);
    EXPECT_EQ(Take(journal), (std::vector<Transform*>{&child, &other}));

    // Watching is counted; the last Unwatch takes the transform off the list.
    journal.Watch(child);
    journal.Unwatch(child);
    // One of two watches is left, so this change still counts. The Unwatch that follows is the
    // last and drops the pending entry, and the move to y = 3 then goes unseen.
    child.SetLocalPosition({0, 2, 0});
    journal.Unwatch(child);
    other.SetLocalPosition({0, 0, 1});
    child.SetLocalPosition({0, 3, 0});
    EXPECT_EQ(Take(journal), (std::vector<Transform*>{&other}));

    // A destroyed transform leaves the list and the journal.
    other.SetLocalPosition({0, 0, 2});
    GameObject::DestroyImmediate(&other.gameObject());
    EXPECT_TRUE(journal.empty());
}
