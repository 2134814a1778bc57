// shadowshot-bake: makes the asset pack that the game maps at start-up, so
// that it need not rasterise its fonts, paint its sprites, synthesise its
// sounds or scan its level file for where the entries lie:
// `shadowshot-bake OUT LEVELS`. The build runs it.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/audio/SoundBank.h"
#include "content/economy/Skins.h"
#include "engine/core/AssetPack.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpritePainter.h"
#include "engine/ui/Sprites.h"
#include "game/levels/LevelFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: shadowshot-bake OUT LEVELS\n", stderr);
        return 2;
    }
    engine::AssetPack::IgnoreShipped();
    std::vector<engine::AssetPack::Entry> entries;
    for (const char* file : {engine::Font::kDefaultFile, engine::Font::kBoldFile}) {
        const engine::Font font(file);
        if (!font.loaded()) return 1;
        entries.push_back({engine::Font::PackName(file), font.Baked()});
    }
    // The skin icons join the built-in sprites when the skins are made.
    (void)content::Skins();
    std::set<const engine::Texture*> sheets;
    for (int i = 0; i < engine::Sprites::count(); ++i) {
        const engine::Texture* sheet = engine::Sprites::Get(i)->texture;
        if (!sheets.insert(sheet).second) continue;
        const auto pixels = std::as_bytes(sheet->data());
        entries.push_back({engine::SpritePainter::PackName(sheet->name), {pixels.begin(), pixels.end()}});
    }
    for (auto& sound : content::BakeSounds()) entries.push_back(std::move(sound));
    std::string error;
    game::LevelFile levels;
    if (!levels.Open(argv[2], error, {})) {
        std::fprintf(stderr, "shadowshot-bake: %s\n", error.c_str());
        return 1;
    }
    entries.push_back({game::LevelFile::kIndexPackName, levels.BakedIndex()});

    // Written beside and moved into place, so that a failed bake leaves no half pack.
    const std::filesystem::path out = argv[1];
    const std::filesystem::path partial = out.string() + ".partial";
    if (!engine::AssetPack::Write(partial, entries, error)) {
        std::fprintf(stderr, "shadowshot-bake: %s\n", error.c_str());
        return 1;
    }
    std::filesystem::rename(partial, out);
    return 0;
}
