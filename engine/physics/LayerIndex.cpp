/*
 * Keeps each object in one of 33 box trees chosen by its layer bits; the caller's Entry records
 * the leaf and layers needed to find it again.
 */
#include "engine/physics/LayerIndex.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace engine {

size_t LayerIndex::TreeOf(uint32_t layers) {
    // x & (x - 1) clears the lowest set bit, leaving zero for a single layer: 0b1000 gives tree 3,
    // while 0b1010 or no layers gives kMixed.
    return layers != 0 && (layers & (layers - 1)) == 0 ? static_cast<size_t>(__builtin_ctz(layers)) : kMixed;
}

void LayerIndex::Place(Entry& entry, const btCollisionObject& object, uint32_t layers) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    btDbvtVolume box = btDbvtVolume::FromMM(min - threshold, max + threshold);
    if (entry.leaf && TreeOf(entry.layers) == TreeOf(layers)) {
        trees_[TreeOf(layers)].update(entry.leaf, box);
    } else {
        // Remove picks the tree from the old entry.layers, so the new value is stored only after
        // it.
        Remove(entry);
        entry.leaf = trees_[TreeOf(layers)].insert(box, const_cast<btCollisionObject*>(&object));
    }
    entry.layers = layers;
}

void LayerIndex::Relayer(Entry& entry, const btCollisionObject& object, uint32_t layers) {
    if (entry.leaf && entry.layers == layers) return;
    Place(entry, object, layers);
}

void LayerIndex::Remove(Entry& entry) {
    if (!entry.leaf) return;
    trees_[TreeOf(entry.layers)].remove(entry.leaf);
    entry.leaf = nullptr;
    entry.layers = 0;
}

}  // namespace engine
