/*
 * Answers none at once, because a committed transaction needs no hand-over here.
 */
#include "engine/storage/StorageSync.h"

namespace engine {

SaveProblem SyncStorage() { return SaveProblem::none; }

}  // namespace engine
