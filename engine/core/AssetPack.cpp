/*
 * Reads and writes packs of named blobs. Open maps the file, checks its header and builds a table
 * of spans that point straight into the mapping, so Find copies no blob data. A header that does
 * not check out leaves the pack empty instead of partly filled. Write computes the blob offsets
 * before it writes anything, then pads the file by the same rounding so that the positions match.
 * Shipped opens one pack for the whole process on its first call, which is why IgnoreShipped has
 * to come earlier.
 */
#include "engine/core/AssetPack.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

#ifndef SHADOWSHOT_ASSET_PACK
#error "the build gives the path of the baked asset pack"
#endif

namespace engine {
namespace {

constexpr char kMagic[4] = {'S', 'S', 'P', 'K'};
constexpr size_t kAlignment = 16;
bool ignoreShipped = false;
// Far above what the game bakes; a larger file is not one of its packs.
constexpr size_t kMaxPackBytes = size_t{1} << 30;

}  // namespace

// The spans in blobs_ point into file_'s mapping, so the two are always dropped together.
void AssetPack::Close() {
    file_ = MappedFile();
    blobs_.clear();
}

bool AssetPack::Open(const std::filesystem::path& path, std::string& error) {
    Close();
    if (!file_.Open(path, kMaxPackBytes, kMaxPackBytes, error)) return false;
    const std::span<const std::byte> data = file_.bytes();
    const size_t packSize = data.size();

    BlobReader header(data);
    char magic[4] = {};
    uint32_t version = 0, count = 0;
    // The checks stop at the first failure, and count is used only if all of them pass.
    const bool known = header.Get(magic) && std::memcmp(magic, kMagic, 4) == 0 && header.Get(version) &&
                       version == kVersion && header.Get(count);
    for (uint32_t i = 0; known && i < count; ++i) {
        uint32_t nameLength = 0;
        uint64_t offset = 0, size = 0;
        // Take returns an empty span when the name runs past the end, which the size comparison
        // below detects.
        const auto name = header.Get(nameLength) ? header.Take(nameLength) : std::span<const std::byte>{};
        // The offset is checked first so that packSize - offset cannot wrap, and offset + size is
        // avoided because it could overflow. In a pack of 100 bytes, offset 96 with size 8 is
        // refused, since only 4 bytes remain.
        if (name.size() != nameLength || !header.Get(offset) || !header.Get(size) || offset > packSize ||
            size > packSize - offset) {
            break;
        }
        blobs_.emplace(std::string(reinterpret_cast<const char*>(name.data()), name.size()),
                       data.subspan(offset, size));
    }
    // The table comes up short when the loop broke off, and also when a name occurs twice, since
    // emplace keeps just the first. Both reject the whole file.
    if (!known || blobs_.size() != count) {
        Close();
        error = path.string() + " is not an asset pack of version " + std::to_string(kVersion);
        return false;
    }
    return true;
}

std::optional<std::span<const std::byte>> AssetPack::Find(std::string_view name) const {
    // The map's std::less<> comparator compares with a string_view directly, so no temporary
    // string is built.
    auto it = blobs_.find(name);
    if (it == blobs_.end()) return std::nullopt;
    return it->second;
}

const AssetPack& AssetPack::Shipped() {
    // The initializer of a local static runs once, even when several threads make the first call.
    // A failed Open leaves the pack empty, and it is returned all the same.
    static const AssetPack* pack = [] {
        const char* fromEnvironment = std::getenv("SHADOWSHOT_ASSETS");
        const std::filesystem::path path =
            fromEnvironment && *fromEnvironment ? fromEnvironment : SHADOWSHOT_ASSET_PACK;
        // Never destroyed: clips and sprites point into it until the process ends.
        auto* opened = new AssetPack;
        std::string error;
        // A build without a pack (an empty path) makes everything at start-up, as it expects to.
        if (!ignoreShipped && !path.empty() && !opened->Open(path, error))
            Log::Warning("AssetPack > Shipped > " + error + "; fonts, sprites and sounds are made at start-up");
        return opened;
    }();
    return *pack;
}

void AssetPack::IgnoreShipped() { ignoreShipped = true; }

bool AssetPack::Write(const std::filesystem::path& path, const std::vector<Entry>& entries, std::string& error) {
    BlobWriter header;
    header.bytes.insert(header.bytes.end(), reinterpret_cast<const std::byte*>(kMagic),
                        reinterpret_cast<const std::byte*>(kMagic) + 4);
    header.Put(kVersion);
    header.Put(static_cast<uint32_t>(entries.size()));
    size_t headerSize = header.bytes.size();
    // Each entry takes 4 bytes for the name length, the name itself, and 16 for the offset and
    // size. This has to agree with what the loop below puts in the header, as the first blob's
    // offset depends on it.
    for (const Entry& entry : entries) headerSize += 4 + entry.name.size() + 16;
    // Rounds up to the next multiple of 16. One entry named "font" gives 12 + 4 + 4 + 16 = 36
    // header bytes, so its blob starts at 48.
    auto align = [](size_t at) { return (at + kAlignment - 1) / kAlignment * kAlignment; };
    size_t offset = align(headerSize);
    for (const Entry& entry : entries) {
        header.Put(static_cast<uint32_t>(entry.name.size()));
        header.PutBytes(std::as_bytes(std::span(entry.name)));
        header.Put(static_cast<uint64_t>(offset));
        header.Put(static_cast<uint64_t>(entry.bytes.size()));
        offset = align(offset + entry.bytes.size());
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Fills up to the next boundary with fewer than 16 zero bytes, or none when already on one.
    auto pad = [&] {
        static constexpr char kZeros[kAlignment] = {};
        const auto at = static_cast<size_t>(out.tellp());
        out.write(kZeros, static_cast<std::streamsize>(align(at) - at));
    };
    out.write(reinterpret_cast<const char*>(header.bytes.data()), static_cast<std::streamsize>(header.bytes.size()));
    for (const Entry& entry : entries) {
        pad();
        out.write(reinterpret_cast<const char*>(entry.bytes.data()), static_cast<std::streamsize>(entry.bytes.size()));
    }
    // Stream errors persist, so this one check after flushing also covers a failed open and any
    // earlier failed write.
    if (!out.flush()) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace engine
