/*
 * Finds the byte range of each entry in a level file's text and parses a single one on request.
 * Opening takes over a read that a worker has begun, or maps the file itself; a baked index is
 * then adopted if its size and hash match the text, and otherwise a scanner walks the text. Both
 * ways fill the same list of offsets, on which counting, null checks and parsing rely. A parsed
 * record must prove playable before its waypoint index is built. The writer produces the same
 * format entry by entry.
 */
#include "game/levels/LevelFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <future>
#include <mutex>
#include <sstream>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <glm/gtc/quaternion.hpp>

#include "engine/core/AssetPack.h"
#include "engine/core/Workers.h"
#include "game/levels/LevelRecordJson.h"

namespace game {
namespace {

// A minimal scanner over JSON text that finds where values begin and end;
// the records themselves are parsed by the JSON library.
class Scanner {
public:
    // Only a view is kept, so the text has to outlive the scanner.
    explicit Scanner(std::string_view text) : text_(text) {}

    void SkipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t'))
            ++pos_;
    }
    // Leading blanks are passed even when the answer is false, so the position may move although
    // nothing was consumed.
    bool Consume(char c) {
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool Peek(char c) {
        SkipSpace();
        return pos_ < text_.size() && text_[pos_] == c;
    }
    // The text between the quotes is handed over raw, with escapes left as written. SkipString
    // stops one past the closing quote, so the content is two bytes shorter than the span: the key
    // "format" at bytes 1 to 8 gives begin 1 and pos_ 9, hence 9 - 1 - 2 = 6 letters.
    bool ReadString(std::string& out) {
        SkipSpace();
        size_t begin = pos_;
        if (!SkipString()) return false;
        out.assign(text_.substr(begin + 1, pos_ - begin - 2));
        return true;
    }
    // Skips one value of any kind; false on malformed text.
    bool SkipValue() {
        SkipSpace();
        if (pos_ >= text_.size()) return false;
        char c = text_[pos_];
        if (c == '"') return SkipString();
        if (c == '{' || c == '[') return SkipContainer();
        // Numbers, true, false and null have no closing mark, so the value runs until a comma, a
        // closing bracket or a blank. Its spelling is not checked here; an empty run, as when a
        // comma stands where a value should be, is malformed.
        size_t begin = pos_;
        while (pos_ < text_.size() && std::string_view(",]} \n\r\t").find(text_[pos_]) == std::string_view::npos) ++pos_;
        return pos_ > begin;
    }
    size_t pos() const { return pos_; }
    bool AtEnd() {
        SkipSpace();
        return pos_ >= text_.size();
    }

private:
    // The bytes that can open or close a container or a string, or escape in one.
    static constexpr std::array<bool, 256> kMarks = [] {
        std::array<bool, 256> marks{};
        for (unsigned char c : {'"', '\\', '{', '}', '[', ']'}) marks[c] = true;
        return marks;
    }();
    // The cast keeps bytes from 0x80 up, which are negative where char is signed, from indexing
    // before the table.
    static bool IsMark(char c) { return kMarks[static_cast<unsigned char>(c)]; }

    // Moves pos_ to the next mark, or to the end; sixteen bytes at a time where the processor can.
    void SkipToMark() {
        const size_t size = text_.size();
#if defined(__SSE2__)
        const char* data = text_.data();
        const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
        // '{' | 0x20 == '{' and '[' | 0x20 == '{'; likewise for the closing pair.
        const __m128i fold = _mm_set1_epi8(0x20), open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}');
        // Only whole blocks inside the text are loaded; a shorter rest falls to the byte loop
        // below, which looks for the same marks.
        while (pos_ + 16 <= size) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos_));
            const __m128i folded = _mm_or_si128(bytes, fold);
            const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                                              _mm_or_si128(_mm_cmpeq_epi8(folded, open), _mm_cmpeq_epi8(folded, close)));
            const int mask = _mm_movemask_epi8(hits);
            if (mask != 0) {
                // Bit i of the mask stands for byte i, so the lowest set bit is the nearest mark:
                // hits at bytes 3 and 9 give 520, whose three trailing zeros move pos_ by 3. The
                // count is undefined for zero, which the test above rules out.
                pos_ += static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
                return;
            }
            pos_ += 16;
        }
#endif
        while (pos_ < size && !IsMark(text_[pos_])) ++pos_;
    }

    // The index is made at start-up over the whole file: runs of sixteen bytes
    // with no string in them that cannot close the container are passed over
    // by counting their brackets; the rest goes byte by byte, mark to mark.
    bool SkipContainer() {
        // Curly and square brackets share one depth. The caller stands on the opening bracket, so
        // the first round goes byte by byte and raises depth to 1 before any block may be skipped.
        // For {"a":[1]} depth goes 1, 2, 1, 0, and pos_ ends just past the last bracket.
        int depth = 0;
        const size_t size = text_.size();
        while (pos_ < size) {
            if (depth > 0) SkipBlocksInside(depth);
            // After at most sixteen single steps the outer loop tries whole blocks again. A string
            // may carry pos_ past stop, which just ends this round.
            for (const size_t stop = std::min(size, pos_ + 16); pos_ < stop;) {
                const char d = text_[pos_];
                // Strings are passed whole, since brackets inside them must not count.
                if (d == '"') {
                    if (!SkipString()) return false;
                    continue;
                }
                if (d == '{' || d == '[') ++depth;
                if ((d == '}' || d == ']') && --depth == 0) {
                    ++pos_;
                    return true;
                }
                ++pos_;
            }
        }
        return false;
    }
    // Passes whole blocks of sixteen bytes that hold no quote or backslash and
    // too few closing brackets to bring `depth` to zero, keeping `depth`.
    void SkipBlocksInside(int& depth) {
#if defined(__SSE2__)
        const char* data = text_.data();
        const size_t size = text_.size();
        const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
        // '[' | 0x20 is '{' and ']' | 0x20 is '}'; no other byte folds onto them.
        const __m128i fold = _mm_set1_epi8(0x20), open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}');
        while (pos_ + 16 <= size) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos_));
            // With a quote in the block some of its brackets may be string text, so the byte loop
            // has to sort them out.
            if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash))) != 0) return;
            const __m128i folded = _mm_or_si128(bytes, fold);
            const int closes = __builtin_popcount(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(folded, close))));
            // Comparing the closings alone with depth makes their order in the block irrelevant.
            // At depth 3, a block with two closings and one opening cannot reach zero and leaves
            // depth 2; at depth 2 the same block goes back to the byte loop, which finds the exact
            // end.
            if (closes >= depth) return;
            depth += __builtin_popcount(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(folded, open)))) - closes;
            pos_ += 16;
        }
#else
        (void)depth;
#endif
    }
    // Starts on the opening quote and ends one past the closing one; reaching the end of the text
    // first is a failure. SkipToMark also halts at brackets, which are passed here as ordinary
    // text.
    bool SkipString() {
        if (pos_ >= text_.size() || text_[pos_] != '"') return false;
        ++pos_;
        const size_t size = text_.size();
        while (pos_ < size) {
            SkipToMark();
            if (pos_ >= size) break;
            // An escape takes the next byte along, so an escaped quote does not end the string,
            // and a doubled backslash does not escape the quote after it. A backslash as the last
            // byte leaves pos_ one past the end, which is why the bounds tests use < and >=
            // instead of equality.
            const char c = text_[pos_++];
            if (c == '\\')
                ++pos_;
            else if (c == '"')
                return true;
        }
        return false;
    }
    std::string_view text_;
    size_t pos_ = 0;
};

// Binds a baked index to the text it was made from: four lanes of 64-bit
// words multiplied and folded, so that the work overlaps; a changed byte
// anywhere changes the value.
uint64_t HashOf(std::string_view text) {
    constexpr uint64_t kPrime = 0x9E3779B97F4A7C15ull;
    // Multiplying by an odd number and folding in the high half can both be undone, so two
    // different words mixed into the same state give different results.
    auto mix = [](uint64_t h, uint64_t word) {
        h = (h ^ word) * kPrime;
        return h ^ (h >> 32);
    };
    uint64_t lanes[4] = {1, 2, 3, 4};
    size_t at = 0;
    for (; at + 32 <= text.size(); at += 32)
        for (size_t lane = 0; lane < 4; ++lane) {
            uint64_t word = 0;
            // memcpy reads a word at any alignment and in the machine's byte order, so a baked
            // index matches only where that order is the one it was baked with.
            std::memcpy(&word, text.data() + at + lane * 8, 8);
            lanes[lane] = mix(lanes[lane], word);
        }
    // The rest that fills no block of 32 goes into the first lane byte by byte: of 70 bytes, 64 go
    // through the four lanes and 6 through here.
    for (; at < text.size(); ++at) lanes[0] = mix(lanes[0], static_cast<unsigned char>(text[at]));
    uint64_t hash = text.size();
    for (uint64_t lane : lanes) hash = mix(hash, lane);
    return hash;
}

// A change to the layout that BakedIndex writes needs a new number here, or TakeIndex would read
// old bytes as the new layout.
constexpr uint32_t kIndexVersion = 1;

// What makes a parsed record one that cannot be played; empty when none.
std::string FindUnplayable(const LevelData& level) {
    if (level.StagesData.empty()) return "the level has no stages";
    std::string found;
    // Once `found` holds a message, later calls leave it alone, so the first fault in the order of
    // the checks is the one reported.
    auto point = [&](const std::string& path, const glm::vec3& v) {
        // The test is a negated <= so that NaN, for which that comparison is false, is refused as
        // well.
        for (int i = 0; i < 3 && found.empty(); ++i)
            if (!(std::abs(v[i]) <= LevelFile::kMaxCoordinate))
                found = fmt::format("{} holds {}, beyond the {} units a level may reach", path, v[i],
                                    LevelFile::kMaxCoordinate);
    };
    auto points = [&](const std::string& path, const std::vector<glm::vec3>& list) {
        for (size_t i = 0; i < list.size(); ++i) point(fmt::format("{}[{}]", path, i), list[i]);
    };
    auto graph = [&](const std::string& path, const WaypointGraph& nodes) {
        for (size_t i = 0; i < nodes.size(); ++i) point(fmt::format("{}[{}].position", path, i), nodes[i].position);
    };
    auto placed = [&](const std::string& path, const StageData::PlacedObject& object) {
        point(path + ".position", object.position);
        point(path + ".scale", object.scale);
        // A rotation matrix divides by the length of the quaternion.
        const float length = glm::length(object.rotation);
        // NaN and infinite lengths fail isfinite. A quaternion merely off length 1, say 0.5,
        // passes.
        if (found.empty() && !(std::isfinite(length) && length > 1e-3f))
            found = path + ".rotation has no length (a rotation needs a quaternion of length 1)";
    };
    auto placedList = [&](const std::string& path, const std::vector<StageData::PlacedObject>& list) {
        for (size_t i = 0; i < list.size(); ++i) placed(fmt::format("{}[{}]", path, i), list[i]);
    };
    auto creatures = [&](const std::string& path, const std::vector<StageData::EnemyCreatureData>& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = fmt::format("{}[{}]", path, i);
            point(at + ".position", list[i].position);
            points(at + ".searchingPath", list[i].searchingPath);
        }
    };
    points("allWakeAblePoints", level.allWakeAblePoints);
    graph("allWaypointGraph", level.allWaypointGraph);
    for (size_t s = 0; s < level.StagesData.size(); ++s) {
        const StageData& stage = level.StagesData[s];
        const std::string at = fmt::format("StagesData[{}].", s);
        point(at + "StageCenter", stage.StageCenter);
        point(at + "StageSize", stage.StageSize);
        creatures(at + "EnemyCreatures", stage.EnemyCreatures);
        placedList(at + "hostages", stage.hostages);
        placed(at + "DownGround", stage.DownGround);
        placedList(at + "floorTiles", stage.floorTiles);
        placedList(at + "outsideWalls", stage.outsideWalls);
        placedList(at + "doors", stage.doors);
        placedList(at + "insideWalls", stage.insideWalls);
        placedList(at + "otherObjects", stage.otherObjects);
        placedList(at + "securityCameras", stage.securityCameras);
        placedList(at + "alarms", stage.alarms);
        placedList(at + "hidingSpot", stage.hidingSpot);
        placedList(at + "explodingObjects", stage.explodingObjects);
        placedList(at + "backgroundObjects", stage.backgroundObjects);
        points(at + "walkableWaypoints", stage.walkableWaypoints);
        graph(at + "waypointGraph", stage.waypointGraph);
        points(at + "availableTiles", stage.availableTiles);
        points(at + "availableCorners", stage.availableCorners);
        creatures(at + "EnemyBosses", stage.EnemyBosses);
        // Tested once per stage: the calls after a fault still build their paths but change
        // nothing, and the later stages are skipped.
        if (!found.empty()) break;
    }
    return found;
}

}  // namespace

namespace {

// The file read on a worker by StartReading, waiting for the Open that takes it.
struct EarlyRead {
    LevelFile file;
    bool opened = false;
    std::string error;
};

// One slot for the whole process: a second StartReading replaces a result not yet taken. The mutex
// guards path and result together, as Open must see a matching pair.
struct EarlyReads {
    std::mutex mutex;
    std::filesystem::path path;
    std::future<EarlyRead> result;
};

EarlyReads& earlyReads() {
    // The local static is made on first use, and C++ guards its construction when several threads
    // call at once.
    static EarlyReads reads;
    return reads;
}

std::span<const std::byte> ShippedIndex() {
    // Without a baked index in the pack this is an empty span, which TakeIndex turns down, so the
    // file is scanned.
    return engine::AssetPack::Shipped().Find(LevelFile::kIndexPackName).value_or(std::span<const std::byte>{});
}

}  // namespace

void LevelFile::StartReading(const std::filesystem::path& path) {
    EarlyReads& reads = earlyReads();
    std::lock_guard lock(reads.mutex);
    reads.path = path;
    // The path is captured by value because the caller's may be gone before the worker runs. The
    // worker fills its own EarlyRead and does not touch the shared slot, so it needs no lock.
    reads.result = engine::Workers::Async([path] {
        EarlyRead read;
        read.opened = read.file.ReadAndIndex(path, read.error, ShippedIndex());
        return read;
    });
}

bool LevelFile::Open(const std::filesystem::path& path, std::string& error) {
    std::future<EarlyRead> early;
    {
        EarlyReads& reads = earlyReads();
        std::lock_guard lock(reads.mutex);
        // Moving the future out leaves the slot invalid, so one Open gets the early result and a
        // later one reads the file afresh. Paths are compared as written, not resolved, so another
        // spelling of the same file misses.
        if (reads.result.valid() && reads.path == path) early = std::move(reads.result);
    }
    if (!early.valid()) return ReadAndIndex(path, error, ShippedIndex());
    // The mutex is already released, so the wait holds up no other caller. The file can be moved
    // whole because its entries are offsets into the text, not pointers.
    EarlyRead read = early.get();
    *this = std::move(read.file);
    error = std::move(read.error);
    return read.opened;
}

bool LevelFile::Open(const std::filesystem::path& path, std::string& error, std::span<const std::byte> baked) {
    return ReadAndIndex(path, error, baked);
}

bool LevelFile::ReadAndIndex(const std::filesystem::path& path, std::string& error, std::span<const std::byte> baked) {
    // Entries of an earlier file go first, or a failed open of the source would leave them behind.
    entries_.clear();
    if (!source_.Open(path, kMaxFileBytes, kMaxReadBytes, error)) {
        error = "level file: " + error;
        return false;
    }
    name_ = "level file";
    // TakeIndex leaves `error` alone, since a refused index is no failure; it merely costs the
    // scan.
    if (!TakeIndex(baked) && !Index(error)) {
        error = fmt::format("{}: {}", path.string(), error);
        return false;
    }
    // Hashing or scanning touched every page; only the entries parsed later need theirs.
    source_.ReleaseResident();
    name_ = path.string();
    return true;
}

bool LevelFile::OpenText(std::string text, std::string& error) {
    // No baked index is tried here; the text is always scanned.
    source_.Assign(std::move(text));
    name_ = "level file";
    return Index(error);
}

std::vector<std::byte> LevelFile::BakedIndex() const {
    // Order and widths must match what TakeIndex reads. Offsets are written as 64 bits whatever
    // the width of size_t, which makes the sixteen bytes an entry that TakeIndex counts on.
    engine::BlobWriter out;
    out.Put(kIndexVersion);
    out.Put(static_cast<uint64_t>(text().size()));
    out.Put(HashOf(text()));
    out.Put(static_cast<uint32_t>(entries_.size()));
    for (auto [begin, end] : entries_) {
        out.Put(static_cast<uint64_t>(begin));
        out.Put(static_cast<uint64_t>(end));
    }
    return out.bytes;
}

bool LevelFile::TakeIndex(std::span<const std::byte> baked) {
    engine::BlobReader in(baked);
    uint32_t version = 0, count = 0;
    uint64_t size = 0, hash = 0;
    // The cheap tests come first and the hash, which reads the whole text, last. The remaining
    // bytes must fit the count exactly before it sizes the vector: 3 entries need 48. Widening the
    // count to 64 bits keeps a huge one from wrapping, as 2^28 * 16 would be 0 in 32 bits.
    if (!in.Get(version) || version != kIndexVersion || !in.Get(size) || size != text().size() || !in.Get(hash) ||
        !in.Get(count) || in.remaining() != uint64_t{count} * 16 || hash != HashOf(text()))
        return false;
    std::vector<std::pair<size_t, size_t>> entries(count);
    size_t previousEnd = 0;
    // Each range must be non-empty, start no earlier than the last one ended and stay within the
    // text, so that IsNull and Load cut valid pieces. The ranges go into a local list; entries_
    // changes only when all have passed.
    for (auto& [begin, end] : entries) {
        uint64_t b = 0, e = 0;
        if (!in.Get(b) || !in.Get(e) || b < previousEnd || e <= b || e > size) return false;
        begin = static_cast<size_t>(b);
        end = previousEnd = static_cast<size_t>(e);
    }
    entries_ = std::move(entries);
    return true;
}

// Walks the members of the outer object in whatever order they come and skips unknown ones. For
// {"format":1,"levels":[null]} the single entry becomes the range [22, 26).
bool LevelFile::Index(std::string& error) {
    const std::string_view body = text();
    entries_.clear();
    Scanner s(body);
    if (!s.Consume('{')) {
        error = "the file is not a JSON object";
        return false;
    }
    bool sawFormat = false, sawLevels = false;
    while (!s.Peek('}')) {
        std::string key;
        if (!s.ReadString(key) || !s.Consume(':')) {
            error = "malformed object member";
            return false;
        }
        if (key == "format") {
            // Blanks are passed before `begin` is taken because the value is compared as text: 1
            // is accepted, while 1.0 or a quoted 1 is not.
            size_t begin = (s.SkipSpace(), s.pos());
            if (!s.SkipValue()) break;
            const std::string_view value = body.substr(begin, s.pos() - begin);
            if (value != std::to_string(kFormat)) {
                error = fmt::format("unsupported format {} (this game reads format {})", value, kFormat);
                return false;
            }
            sawFormat = true;
        } else if (key == "levels") {
            if (!s.Consume('[')) {
                error = "\"levels\" is not an array";
                return false;
            }
            while (!s.Peek(']')) {
                s.SkipSpace();
                // The range starts after the blanks and SkipValue stops right at the value's end,
                // so a null entry is exactly the four letters IsNull compares with.
                size_t begin = s.pos();
                if (!s.SkipValue()) {
                    // The broken entry has not been added yet, so the size is its index, counted
                    // from 0.
                    error = fmt::format("entry {} of \"levels\" is malformed", entries_.size());
                    return false;
                }
                entries_.emplace_back(begin, s.pos());
                if (!s.Consume(',')) break;
            }
            if (!s.Consume(']')) {
                error = "\"levels\" is not closed";
                return false;
            }
            sawLevels = true;
        } else if (!s.SkipValue()) {
            error = fmt::format("member \"{}\" is malformed", key);
            return false;
        }
        if (!s.Consume(',')) break;
    }
    if (!s.Consume('}')) {
        error = "the file's object is not closed";
        return false;
    }
    if (!s.AtEnd()) {
        error = fmt::format("text follows the file's object at byte {}", s.pos());
        return false;
    }
    // When both members are absent, the missing format is the one named.
    if (!sawFormat || !sawLevels) {
        error = sawFormat ? "the file has no \"levels\"" : "the file has no \"format\"";
        return false;
    }
    return true;
}

bool LevelFile::IsNull(int index) const {
    // An index out of range counts as null, so Load, which asks here first, never reaches entries_
    // with it and gives no message.
    if (index < 0 || index >= count()) return true;
    auto [begin, end] = entries_[static_cast<size_t>(index)];
    return text().substr(begin, end - begin) == "null";
}

std::optional<LevelData> LevelFile::Load(int index, std::string* error) const {
    if (IsNull(index)) return std::nullopt;
    auto [begin, end] = entries_[static_cast<size_t>(index)];
    std::string why;
    auto record = engine::FromJson<LevelData>(text().substr(begin, end - begin), &why);
    // Without a record `why` keeps the parser's message; with one, the playability check decides.
    if (record) why = FindUnplayable(*record);
    if (!why.empty()) {
        if (error) *error = fmt::format("{}: level {}: {}", name_, index, why);
        return std::nullopt;
    }
    // Comes last, so the index is built from a graph whose positions have passed the check.
    record->OnLoaded();
    return record;
}

std::string LevelFile::Write(const std::vector<std::optional<LevelData>>& levels) {
    std::ostringstream out;
    LevelFileWriter writer(out);
    for (const std::optional<LevelData>& level : levels) writer.Add(level ? &*level : nullptr);
    writer.Finish();
    // Calling str on the moved stream lets it hand over its buffer instead of copying it.
    return std::move(out).str();
}

// The stream is kept by reference and must outlive the writer. The opening line waits in text_
// until the first Add or Finish, so bytes() is 0 until then.
LevelFileWriter::LevelFileWriter(std::ostream& out) : out_(out) {
    text_ = fmt::format("{{\"format\":{},\"levels\":[\n", LevelFile::kFormat);
}

void LevelFileWriter::Add(const LevelData* level) {
    // The comma goes before each entry but the first, so none is left over at the end and the
    // writer need not know which entry is the last.
    if (entries_++ > 0) text_ += ",\n";
    if (level)
        engine::AppendJson(text_, *level);
    else
        text_ += "null";
    Flush();
}

void LevelFileWriter::Finish() {
    if (entries_ > 0) text_ += '\n';
    text_ += "]}\n";
    Flush();
}

void LevelFileWriter::Flush() {
    out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    bytes_ += text_.size();
    text_.clear();
}

}  // namespace game
