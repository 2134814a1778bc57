#pragma once
// A read-only file of named binary blobs, made at build time by the asset
// baker (font atlases, sprite sheets, sounds) so that start-up maps what it
// needs instead of making it. The file is mapped, not read: a blob's pages
// are loaded only when something touches them.
//
// Layout: "SSPK", a u32 version, a u32 count, then per entry a u32 name
// length, the name, a u64 offset and a u64 size; each blob starts on a
// 16-byte boundary. Little-endian, as on every target of the game.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MappedFile.h"

namespace engine {

class AssetPack {
public:
    static constexpr uint32_t kVersion = 1;

    AssetPack() = default;
    AssetPack(const AssetPack&) = delete;
    AssetPack& operator=(const AssetPack&) = delete;

    // Maps `path`. False, with `error` set, when it cannot be read or is not a
    // pack of this version; the pack is then empty.
    bool Open(const std::filesystem::path& path, std::string& error);
    // The blob called `name`, or nullopt. Valid while the pack is.
    std::optional<std::span<const std::byte>> Find(std::string_view name) const;

    // The pack the build made for this program (the environment variable
    // SHADOWSHOT_ASSETS can point an installed game at its copy). Opened on
    // first use and kept for the whole run; when it is missing, one warning
    // is logged and it is empty, so every asset is made at start-up instead.
    static const AssetPack& Shipped();
    // Makes Shipped() empty without a warning: for the baker, which makes
    // every asset afresh. Call before anything uses Shipped().
    static void IgnoreShipped();

    struct Entry {
        std::string name;
        std::vector<std::byte> bytes;
    };
    // Writes a pack; false with `error` set when the file cannot be written.
    static bool Write(const std::filesystem::path& path, const std::vector<Entry>& entries, std::string& error);

private:
    void Close();
    MappedFile file_;
    std::map<std::string, std::span<const std::byte>, std::less<>> blobs_;
};

// Helpers for the blobs' contents: plain values appended to and read from
// bytes in order. Reading past the end yields false and leaves the rest.
class BlobWriter {
public:
    template <typename T>
    void Put(const T& value) {
        const auto* p = reinterpret_cast<const std::byte*>(&value);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }
    void PutBytes(std::span<const std::byte> data) { bytes.insert(bytes.end(), data.begin(), data.end()); }
    std::vector<std::byte> bytes;
};

class BlobReader {
public:
    explicit BlobReader(std::span<const std::byte> data) : data_(data) {}
    template <typename T>
    bool Get(T& value) {
        if (data_.size() - pos_ < sizeof(T)) return false;
        std::memcpy(&value, data_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return true;
    }
    // The next `count` bytes, left in place; empty when fewer remain.
    std::span<const std::byte> Take(size_t count) {
        if (data_.size() - pos_ < count) return {};
        auto out = data_.subspan(pos_, count);
        pos_ += count;
        return out;
    }
    size_t remaining() const { return data_.size() - pos_; }

private:
    std::span<const std::byte> data_;
    size_t pos_ = 0;
};

}  // namespace engine
