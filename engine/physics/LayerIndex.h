#pragma once
// The world's Bullet objects sorted by layer for box queries: a tree of boxes
// for each layer, and one for the bodies whose parts lie on several layers,
// so that a query walks only the layers its mask names. Bullet's broadphase
// holds every object in one tree, where a query near a crowd visits every
// character its mask leaves out. Physics sources only.
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <array>
#include <cstdint>

class btCollisionObject;

namespace engine {

class LayerIndex {
  public:
    // Where one object sits; kept beside the object by its owner.
    struct Entry {
        btDbvtNode* leaf = nullptr;
        uint32_t layers = 0;  // the layers of the colliders it carries
    };

    LayerIndex() = default;
    LayerIndex(const LayerIndex&) = delete;
    LayerIndex& operator=(const LayerIndex&) = delete;

    // Files `object` under `layers` with its box as it is now: its shape at
    // its pose, widened by the contact threshold as Bullet's own boxes are.
    void Place(Entry& entry, const btCollisionObject& object, uint32_t layers);
    // Refiles it only when its layers changed; its box stays as it was.
    void Relayer(Entry& entry, const btCollisionObject& object, uint32_t layers);
    void Remove(Entry& entry);

    // Calls visit(object, box) for each object filed under a layer of `mask`
    // (or under several) whose box touches [min, max].
    template <typename Visit>
    void Find(const btVector3& min, const btVector3& max, uint32_t mask, Visit&& visit) const {
        struct Collect : btDbvt::ICollide {
            Visit& visit;
            explicit Collect(Visit& v) : visit(v) {}
            void Process(const btDbvtNode* leaf) override {
                visit(*static_cast<const btCollisionObject*>(leaf->data), leaf->volume);
            }
        } collect(visit);
        const btDbvtVolume box = btDbvtVolume::FromMM(min, max);
        for (uint32_t rest = mask; rest; rest &= rest - 1) {
            const btDbvt& tree = trees_[static_cast<size_t>(__builtin_ctz(rest))];
            tree.collideTV(tree.m_root, box, collect);
        }
        trees_[kMixed].collideTV(trees_[kMixed].m_root, box, collect);
    }

  private:
    static constexpr size_t kMixed = 32;
    static size_t TreeOf(uint32_t layers);

    std::array<btDbvt, 33> trees_;
};

}  // namespace engine
