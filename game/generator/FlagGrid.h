#pragma once
// A width by height array of flags indexed (i, j), i along x and j along z:
// the generator's blocked tiles and maze wall grids.
#include <cstdint>
#include <vector>

namespace game {

class FlagGrid {
public:
    FlagGrid() = default;
    FlagGrid(int width, int height, bool value)
        : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
          flags_(static_cast<size_t>(width_) * static_cast<size_t>(height_), value ? 1 : 0) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool Inside(int i, int j) const { return i >= 0 && j >= 0 && i < width_ && j < height_; }
    // (i, j) must be inside.
    bool Get(int i, int j) const { return flags_[Index(i, j)] != 0; }
    void Set(int i, int j, bool value) { flags_[Index(i, j)] = value ? 1 : 0; }
    int CountSet() const {
        int count = 0;
        for (uint8_t f : flags_) count += f;
        return count;
    }

private:
    size_t Index(int i, int j) const { return static_cast<size_t>(i) * static_cast<size_t>(height_) + static_cast<size_t>(j); }
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> flags_;
};

}  // namespace game
