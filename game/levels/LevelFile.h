#pragma once
// The shipped list of level records: {"format": 1, "levels": [record or null, ...]}.
// Opening indexes where each entry lies without parsing it, so start-up does
// not pay for hundreds of records; an entry is parsed when first needed. The
// file is mapped, and the build bakes the index of the shipped file into the
// asset pack: a file with the same size and hash takes that index instead of
// being scanned.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/MappedFile.h"
#include "game/levels/LevelData.h"

namespace game {

class LevelFile {
public:
    static constexpr int kFormat = 1;
    // Larger files are refused unread. A file is mapped, so only the entries
    // played are loaded: the shipped one is a few megabytes, levelgen's file
    // of 10,000 levels about 900 MB. A stream (a pipe, a device) is read into
    // memory, and only up to the smaller cap.
    static constexpr size_t kMaxFileBytes = size_t{1} << 30;
    static constexpr size_t kMaxReadBytes = size_t{64} << 20;
    // Coordinates of a record lie within this many units of the origin.
    static constexpr float kMaxCoordinate = 1e5f;

    // The asset pack's name for the baked index of the shipped file.
    static constexpr const char* kIndexPackName = "levels:index";

    // Maps and indexes a file. On failure returns false with a message in
    // `error` that starts with the file's path. Text after the file's object
    // is refused. The index baked into the asset pack is taken when it was
    // made from this very text.
    bool Open(const std::filesystem::path& path, std::string& error);
    // The same with the index `baked` (as BakedIndex wrote it) in place of the
    // asset pack's; one made from another text is passed over.
    bool Open(const std::filesystem::path& path, std::string& error, std::span<const std::byte> baked);
    // Starts reading and indexing `path` on a worker, so that start-up can go
    // on meanwhile; the next Open of the same path waits for that work and
    // takes its result instead of reading the file again. Thread-safe.
    static void StartReading(const std::filesystem::path& path);
    bool OpenText(std::string text, std::string& error);

    int count() const { return static_cast<int>(entries_.size()); }
    // True when entry `index` is null (a missing level).
    bool IsNull(int index) const;
    // Parses entry `index`. Null entries yield nullopt without an error; a broken
    // record, or one that cannot be played (no stages, a zero-length rotation,
    // a coordinate beyond kMaxCoordinate), yields nullopt and `error`:
    // "FILE: level N: what is wrong", naming the member.
    std::optional<LevelData> Load(int index, std::string* error = nullptr) const;

    // The index of an opened file, bound to its size and a hash of its text.
    std::vector<std::byte> BakedIndex() const;

    // The file text for a list of records, one entry per line.
    static std::string Write(const std::vector<std::optional<LevelData>>& levels);

private:
    bool ReadAndIndex(const std::filesystem::path& path, std::string& error, std::span<const std::byte> baked);
    bool Index(std::string& error);
    bool TakeIndex(std::span<const std::byte> baked);
    std::string_view text() const { return source_.text(); }

    std::string name_;  // the path, for messages
    engine::MappedFile source_;
    std::vector<std::pair<size_t, size_t>> entries_;  // [begin, end) of each entry in text_
};

// Writes the text of a level file into a stream entry by entry, as
// LevelFile::Write would, so that only one record's text is held at a time.
class LevelFileWriter {
public:
    explicit LevelFileWriter(std::ostream& out);
    // Appends the next entry; nullptr writes a null entry.
    void Add(const LevelData* level);
    // Closes the file's object; the writer takes no more entries.
    void Finish();
    // Bytes written so far.
    size_t bytes() const { return bytes_; }

private:
    void Flush();
    std::ostream& out_;
    std::string text_;
    size_t entries_ = 0;
    size_t bytes_ = 0;
};

}  // namespace game
