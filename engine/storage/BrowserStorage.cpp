/*
 * A folder is mounted on IDBFS and copied in both directions between memory and IndexedDB. Both
 * copies run asynchronously, so callers poll Loaded after Load and learn of a failed write at a
 * later SyncStorage. Load must come first, as it creates the state object the other functions
 * read.
 */
#include "engine/storage/BrowserStorage.h"

#include <emscripten.h>

#include "engine/storage/StorageSync.h"

namespace engine {
namespace {

// The state lives on Module.shadowshotStorage; `problem` follows SaveProblem's
// order: 0 none, 1 diskFull, 2 notWritable; `syncs` counts the hand-overs begun.
EM_JS(void, StorageLoad, (const char* path), {
    const state = {loaded : false, syncing : false, again : false, problem : 0, syncs : 0};
    Module.shadowshotStorage = state;
    const dir = UTF8ToString(path);
    try {
        FS.mkdirTree(dir);
        FS.mount(IDBFS, {}, dir);
    } catch (e) {
        console.warn("Browser storage: cannot keep " + dir + ": " + e);
        state.problem = 2;
        // Failure also counts as loaded, so a caller waiting on Loaded does not wait forever.
        state.loaded = true;
        return;
    }
    FS.syncfs(true, function(error) {
        if (error) {
            console.warn("Browser storage: the kept files cannot be read: " + error);
            state.problem = 2;
        }
        state.loaded = true;
    });
});

EM_JS(int, StorageLoaded, (), { return Module.shadowshotStorage.loaded ? 1 : 0; });

EM_JS(int, StorageSync, (), {
    const state = Module.shadowshotStorage;
    const run = function() {
        state.syncing = true;
        state.syncs += 1;
        // False copies from memory to IndexedDB; the load passes true for the other direction.
        FS.syncfs(false, function(error) {
            state.syncing = false;
            if (!error) {
                state.problem = 0;
            } else {
                const text = String(error && error.name) + " " + String(error);
                state.problem = /quota/i.test(text) ? 1 : 2;
            }
            // Requests made during a sync merge into one more run: three saves in that time cause
            // a single further sync, which picks up the files as they are then.
            if (state.again) {
                state.again = false;
                run();
            }
        });
    };
    if (state.syncing)
        state.again = true;
    else
        run();
    return state.problem;
});

}  // namespace

void BrowserStorage::Load(const std::filesystem::path& dir) { StorageLoad(dir.string().c_str()); }

bool BrowserStorage::Loaded() { return StorageLoaded() != 0; }

// The answer normally describes the last finished sync, since the one just begun reports later; a
// success resets it to none.
SaveProblem SyncStorage() {
    switch (StorageSync()) {
        case 0: return SaveProblem::none;
        case 1: return SaveProblem::diskFull;
        default: return SaveProblem::notWritable;
    }
}

}  // namespace engine
