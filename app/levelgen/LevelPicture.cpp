/*
 * Paints a level record from above into an RGBA texture, and writes such a texture to disk as a
 * PNG. Draw takes the bounds from the stages, sizes the picture to fit, then paints shape after
 * shape through a Canvas that turns world x and z into pixels. Nothing is blended or sorted by
 * height: a later shape replaces what lies under it, so the order of the drawing calls decides
 * what stays visible. The pixels all go through Canvas::Put, which drops those outside the
 * picture.
 */
#include "app/levelgen/LevelPicture.h"

#include <algorithm>
#include <cmath>
#include <stb_image_write.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/enemies/WallTemp.h"

namespace levelgen {
namespace {

struct Rgb {
    uint8_t r, g, b;
};

// LevelgenUsage describes these colours in words, so a change here needs the same change there.
constexpr Rgb kFloor{196, 196, 188};
constexpr Rgb kFloorGap{150, 150, 146};
constexpr Rgb kWall{52, 52, 60};
constexpr Rgb kGlass{120, 200, 240};
constexpr Rgb kDoor{140, 90, 40};
constexpr Rgb kEntryDoor{40, 170, 70};
constexpr Rgb kFinishDoor{235, 190, 30};
constexpr Rgb kGraph{70, 110, 200};
constexpr Rgb kBridge{255, 255, 255};
constexpr Rgb kEnemy{215, 30, 30};
constexpr Rgb kPatrol{240, 90, 90};
constexpr Rgb kHostage{30, 160, 60};
constexpr Rgb kCamera{130, 60, 200};
constexpr Rgb kAlarm{255, 70, 170};
constexpr Rgb kHidingSpot{0, 150, 150};
constexpr Rgb kExploding{255, 130, 0};

// World (x, z) to pixels, with +z toward the top row.
class Canvas {
public:
    // Keeps a reference, so the texture must outlive the canvas, and it must have its size before
    // anything is drawn. The corner (minX, maxZ) lands on pixel (0, 0).
    Canvas(engine::Texture& texture, float minX, float maxZ, float scale)
        : texture_(texture), minX_(minX), maxZ_(maxZ), scale_(scale) {}

    float PixelX(float x) const { return (x - minX_) * scale_; }
    // Subtracting from maxZ_ turns the axis over: with maxZ_ 14 and a scale of 14, z = 14 is row 0
    // and z = 10 is row 56.
    float PixelY(float z) const { return (maxZ_ - z) * scale_; }

    // Takes the two corners in any order and rounds outward, so a pixel that is only partly
    // covered is filled too: x from 2.3 to 4.1 fills columns 2, 3 and 4. The end column and row
    // are exclusive, and clamping them here spares the loops the area outside the picture.
    void FillPixels(float x0, float y0, float x1, float y1, Rgb c) {
        const int ix0 = std::max(0, static_cast<int>(std::floor(std::min(x0, x1))));
        const int iy0 = std::max(0, static_cast<int>(std::floor(std::min(y0, y1))));
        const int ix1 = std::min(texture_.width, static_cast<int>(std::ceil(std::max(x0, x1))));
        const int iy1 = std::min(texture_.height, static_cast<int>(std::ceil(std::max(y0, y1))));
        for (int y = iy0; y < iy1; ++y)
            for (int x = ix0; x < ix1; ++x) Put(x, y, c);
    }
    // A box of half-extents (hx, hz) around (x, z), in world units.
    void Box(float x, float z, float hx, float hz, Rgb c) {
        FillPixels(PixelX(x - hx), PixelY(z + hz), PixelX(x + hx), PixelY(z - hz), c);
    }
    // A disc, or a ring of `ringWidth` pixels when that is above 0.
    void Disc(float x, float z, float radius, Rgb c, float ringWidth = 0.f) {
        const float cx = PixelX(x), cy = PixelY(z), r = radius * scale_;
        // The -1 lets every distance pass, which makes a full disc. A ring wider than the radius
        // has its inner edge held at 0 and comes out full as well. At a scale of 14, a radius of
        // 0.8 with a 3 pixel ring paints distances from 8.2 to 11.2.
        const float inner = ringWidth > 0.f ? std::max(0.f, r - ringWidth) : -1.f;
        for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
            for (int px = static_cast<int>(cx - r - 1); px <= static_cast<int>(cx + r + 1); ++px) {
                // Measured from the pixel's centre, hence the half; the loops reach one pixel
                // further than the radius so that rounding cuts nothing off.
                const float d = std::hypot(static_cast<float>(px) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
                if (d <= r && d >= inner) Put(px, y, c);
            }
    }
    void Line(glm::vec3 a, glm::vec3 b, float widthPixels, Rgb c) {
        const float ax = PixelX(a.x), ay = PixelY(a.z), bx = PixelX(b.x), by = PixelY(b.z);
        const int steps = std::max(1, static_cast<int>(std::hypot(bx - ax, by - ay) * 2.f));
        const float h = widthPixels / 2.f;
        for (int s = 0; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            const float x = ax + (bx - ax) * t, y = ay + (by - ay) * t;
            FillPixels(x - h, y - h, x + h, y + h, c);
        }
    }

private:
    void Put(int x, int y, Rgb c) {
        // Disc does not clip its loops, so a disc near the border relies on this test.
        if (x < 0 || y < 0 || x >= texture_.width || y >= texture_.height) return;
        uint8_t* p = texture_.Pixel(x, y);
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 255;
    }
    engine::Texture& texture_;
    float minX_, maxZ_, scale_;
};

// An unregistered template, or one without a WallTemp, counts as having no glass and is drawn as a
// plain wall.
bool HasGlass(const std::string& wallTemplate) {
    const engine::GameObject* prototype = engine::Templates::Prototype(wallTemplate);
    const game::WallTemp* wall = prototype ? prototype->GetComponent<game::WallTemp>() : nullptr;
    return wall && wall->HaveGlass;
}

// A wall or door segment of `length` along its local x, `thickness` across.
void Segment(Canvas& canvas, const game::StageData::PlacedObject& record, float length, float thickness, Rgb c) {
    const glm::vec3 along = record.rotation * glm::vec3(1.f, 0.f, 0.f);
    // The canvas only draws upright boxes, so the segment is snapped to the world axis its local x
    // lies closer to, with a tie going to x. A wall 4 long and 0.5 thick gets half-extents of 2 by
    // 0.25 unturned, and 0.25 by 2 after a quarter turn about y.
    const bool alongX = std::abs(along.x) >= std::abs(along.z);
    const float hx = alongX ? length / 2.f : thickness / 2.f;
    const float hz = alongX ? thickness / 2.f : length / 2.f;
    canvas.Box(record.position.x, record.position.z, hx, hz, c);
}

Rgb Dim(glm::vec4 colour) {
    // Scales to 60% and clamps before the conversion, so that a channel brighter than 1 cannot
    // overflow the byte: 1.0 becomes 153. The added half rounds to the nearest value.
    auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v * 0.6f, 0.f, 1.f) * 255.f + 0.5f); };
    return {channel(colour.r), channel(colour.g), channel(colour.b)};
}

}  // namespace

engine::Texture LevelPicture::Draw(const game::LevelData& level, float pixelsPerUnit) {
    constexpr float kMargin = 4.f;
    // A level without stages keeps these bounds, which with the margin make an empty picture 28
    // units wide, or 392 pixels at the default scale.
    float minX = -10.f, maxX = 10.f, minZ = -10.f, maxZ = 10.f;
    if (!level.StagesData.empty()) {
        minX = minZ = std::numeric_limits<float>::max();
        // Has to be lowest(): min() is the smallest positive float, and a level lying wholly at
        // negative coordinates would never replace it.
        maxX = maxZ = std::numeric_limits<float>::lowest();
        for (const game::StageData& stage : level.StagesData) {
            // StageSize is applied in full on both sides of the centre, so it acts as a
            // half-extent here.
            minX = std::min(minX, stage.StageCenter.x - stage.StageSize.x);
            maxX = std::max(maxX, stage.StageCenter.x + stage.StageSize.x);
            minZ = std::min(minZ, stage.StageCenter.z - stage.StageSize.z);
            maxZ = std::max(maxZ, stage.StageCenter.z + stage.StageSize.z);
        }
    }
    minX -= kMargin;
    maxX += kMargin;
    minZ -= kMargin;
    maxZ += kMargin;

    engine::Texture picture;
    picture.name = "Level_" + std::to_string(level.Level_ID);
    picture.Resize(static_cast<int>(std::ceil((maxX - minX) * pixelsPerUnit)),
                   static_cast<int>(std::ceil((maxZ - minZ) * pixelsPerUnit)));
    Canvas canvas(picture, minX, maxZ, pixelsPerUnit);
    // Covers the whole picture, which also makes every pixel opaque; what no shape covers keeps
    // this colour.
    canvas.FillPixels(0.f, 0.f, static_cast<float>(picture.width), static_cast<float>(picture.height),
                      Dim(level.Sky_And_Fog_Color));

    for (const game::StageData& stage : level.StagesData) {
        // The gap squares of a stage all go down before its floor squares. In a single pass, the
        // outward-rounded gap square of one tile could paint over the floor of its neighbour. The
        // difference of 0.1 leaves a darker rim around each tile.
        for (const auto& tile : stage.floorTiles) canvas.Box(tile.position.x, tile.position.z, 1.f, 1.f, kFloorGap);
        for (const auto& tile : stage.floorTiles) canvas.Box(tile.position.x, tile.position.z, 0.9f, 0.9f, kFloor);
    }

    // The level graph under everything that stands on it.
    const size_t stageNodes = level.allWakeAblePoints.size();
    for (const game::WaypointNode& node : level.allWaypointGraph)
        for (int32_t linked : game::ConnectedPoints(level.allWaypointGraph, node))
            canvas.Line(node.position, level.allWaypointGraph[static_cast<size_t>(linked)].position, 1.5f, kGraph);
    // Nodes from stageNodes onward are the bridges, which are left for the end; the second test
    // covers a graph shorter than the list of points.
    for (size_t n = 0; n < stageNodes && n < level.allWaypointGraph.size(); ++n) {
        const glm::vec3 p = level.allWaypointGraph[n].position;
        canvas.Disc(p.x, p.z, 0.22f, kGraph);
    }

    for (size_t s = 0; s < level.StagesData.size(); ++s) {
        const game::StageData& stage = level.StagesData[s];
        for (const auto& wall : stage.outsideWalls) Segment(canvas, wall, 4.f, 0.5f, HasGlass(wall.objectTemplate) ? kGlass : kWall);
        for (const auto& wall : stage.insideWalls) Segment(canvas, wall, 4.f, 0.35f, HasGlass(wall.objectTemplate) ? kGlass : kWall);
        for (size_t d = 0; d < stage.doors.size(); ++d) {
            // With two doors in a single stage, the first is the entry and the second the finish.
            // A first stage with only one door has no entry: that door is the finish if the stage
            // is also the last, otherwise a plain door.
            const bool entry = s == 0 && d == 0 && stage.doors.size() > 1;
            const bool finish = s + 1 == level.StagesData.size() && d + 1 == stage.doors.size();
            Segment(canvas, stage.doors[d], 2.8f, 0.8f, entry ? kEntryDoor : finish ? kFinishDoor : kDoor);
        }
        for (const auto& spot : stage.hidingSpot) canvas.Disc(spot.position.x, spot.position.z, 0.8f, kHidingSpot, 3.f);
        for (const auto& item : stage.explodingObjects) canvas.Disc(item.position.x, item.position.z, 0.55f, kExploding);
        for (const auto& hostage : stage.hostages) canvas.Disc(hostage.position.x, hostage.position.z, 0.6f, kHostage);
        for (const auto& alarm : stage.alarms) canvas.Box(alarm.position.x, alarm.position.z, 0.45f, 0.45f, kAlarm);
        for (const auto& camera : stage.securityCameras) canvas.Box(camera.position.x, camera.position.z, 0.4f, 0.4f, kCamera);
        for (const auto& enemy : stage.EnemyCreatures) {
            // Starting at 1 skips the lines for an empty path or a single point. The last point is
            // not joined back to the first, and the enemy's own disc comes afterwards so that its
            // path cannot cover it.
            for (size_t p = 1; p < enemy.searchingPath.size(); ++p)
                canvas.Line(enemy.searchingPath[p - 1], enemy.searchingPath[p], 2.5f, kPatrol);
            for (const glm::vec3& point : enemy.searchingPath) canvas.Disc(point.x, point.z, 0.18f, kPatrol);
            canvas.Disc(enemy.position.x, enemy.position.z, 0.6f, kEnemy);
        }
    }
    // Bridges between stages sit on the doors, so they go on top.
    for (size_t n = stageNodes; n < level.allWaypointGraph.size(); ++n) {
        const glm::vec3 p = level.allWaypointGraph[n].position;
        canvas.Disc(p.x, p.z, 0.45f, kBridge);
        // A blue rim over the white disc of the same radius, so that a bridge stands out on a pale
        // floor.
        canvas.Disc(p.x, p.z, 0.45f, kGraph, 2.f);
    }
    return picture;
}

bool LevelPicture::WritePng(const engine::Texture& picture, const std::filesystem::path& path, std::string& error) {
    // Four channels a pixel and a stride of width * 4 mean that the rows must lie packed with no
    // padding. stb returns 0 when the write fails.
    if (stbi_write_png(path.string().c_str(), picture.width, picture.height, 4, picture.pixels.data(),
                       picture.width * 4) == 0) {
        error = "cannot write the picture '" + path.string() + "'";
        return false;
    }
    return true;
}

}  // namespace levelgen
