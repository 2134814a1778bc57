// levelgen: generates the level records from the level designs and writes the
// level file the game ships, and can draw each level for the designer.
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "app/levelgen/LevelPicture.h"
#include "app/levelgen/LevelgenOptions.h"
#include "content/designs/LevelGeneratorSetup.h"
#include "content/templates/ContentTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/generator/LevelGenerator.h"
#include "game/levels/LevelFile.h"

namespace {

// The level file is written beside the target, record by record as the
// levels are made, and renamed over it at the end, so a failed run leaves the
// old file whole; replacing a file by rename also has ext4 write the new one
// out first, so a crash just after a run leaves no partial file. A second
// thread prints and writes the records while the next ones are generated; it
// holds only a few at a time. Written records go back to the generating
// thread to be freed: freed on the writer, each of their thousands of blocks
// would go back to the generating thread's heap under its lock, contending
// with the generator's own allocations.
class LevelFileOutput {
public:
    explicit LevelFileOutput(const std::filesystem::path& path) : path_(path), temp_(path) {
        temp_ += ".tmp";
        out_.open(temp_, std::ios::binary | std::ios::trunc);
        worker_ = std::thread([this] { WriteQueued(); });
    }
    ~LevelFileOutput() {
        Stop();
        if (!done_) {
            out_.close();
            std::error_code ec;
            std::filesystem::remove(temp_, ec);
        }
    }
    bool ok() const { return static_cast<bool>(out_); }
    // Queues the next entry (nullopt: a null entry); waits while the queue is
    // full. Frees the entries written meanwhile, once the lock is released.
    void Add(std::optional<game::LevelData> level) {
        std::deque<std::optional<game::LevelData>> written;
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return queue_.size() < kMaxQueued; });
        queue_.push_back(std::move(level));
        written.swap(written_);
        changed_.notify_all();
        lock.unlock();
    }
    // Writes what is queued, closes the file and puts it in place of the target.
    bool Commit(std::string& error) {
        Stop();
        writer_.Finish();
        out_.flush();
        if (!out_) {
            error = fmt::format("cannot write '{}'", temp_.string());
            return false;
        }
        out_.close();
        std::error_code ec;
        std::filesystem::rename(temp_, path_, ec);
        if (ec) {
            error = fmt::format("cannot replace '{}': {}", path_.string(), ec.message());
            return false;
        }
        done_ = true;
        return true;
    }
    size_t bytes() const { return writer_.bytes(); }

private:
    static constexpr size_t kMaxQueued = 4;

    void WriteQueued() {
        for (;;) {
            std::optional<game::LevelData> level;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return !queue_.empty() || stopping_; });
                if (queue_.empty()) return;
                level = std::move(queue_.front());
                queue_.pop_front();
                changed_.notify_all();
            }
            writer_.Add(level ? &*level : nullptr);
            std::lock_guard lock(mutex_);
            written_.push_back(std::move(level));
        }
    }
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (worker_.joinable()) worker_.join();
    }

    std::filesystem::path path_, temp_;
    std::ofstream out_;
    game::LevelFileWriter writer_{out_};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::optional<game::LevelData>> queue_;
    std::deque<std::optional<game::LevelData>> written_;  // to be freed by the next Add
    bool stopping_ = false;
    std::thread worker_;
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<levelgen::LevelgenOptions> parsed = levelgen::ParseLevelgenOptions(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "levelgen: %s\n%s", error.c_str(), levelgen::LevelgenUsage());
        return 2;
    }
    const levelgen::LevelgenOptions& options = *parsed;
    if (options.help) {
        std::fputs(levelgen::LevelgenUsage(), stdout);
        return 0;
    }

    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::Random::InitState(options.seed);
    content::RegisterLevelTemplates();

    engine::Scene scene(false);
    scene.MakeActive();
    auto* generator = engine::GameObject::Create("LevelGenerator")->AddComponent<game::LevelGenerator>();
    content::SetUpLevelGenerator(*generator);

    int designProblems = 0;
    for (size_t d = 0; d < generator->levelDesigns.size(); ++d)
        for (const std::string& problem : generator->levelDesigns[d].Problems()) {
            std::fprintf(stderr, "levelgen: design %zu (%s): %s\n", d, generator->levelDesigns[d].levelDesignMat.c_str(),
                         problem.c_str());
            ++designProblems;
        }
    if (designProblems > 0) {
        std::fprintf(stderr, "levelgen: the level designs have %d problem(s); nothing generated\n", designProblems);
        return 1;
    }
    if (options.pngDir) {
        std::error_code ec;
        std::filesystem::create_directories(*options.pngDir, ec);
        if (ec) {
            std::fprintf(stderr, "levelgen: cannot create the folder '%s': %s\n", options.pngDir->c_str(),
                         ec.message().c_str());
            return 1;
        }
    }

    // Entry i of the file is level number i; entry 0 is null. Each record is
    // written as soon as it is made.
    std::optional<LevelFileOutput> output;
    if (options.out) {
        output.emplace(*options.out);
        if (!output->ok()) {
            std::fprintf(stderr, "levelgen: cannot write '%s.tmp'\n", options.out->c_str());
            return 1;
        }
        output->Add(std::nullopt);
    }
    int totalStages = 0, totalEnemies = 0, totalWarnings = 0, shortLevels = 0;
    for (int number = 1; number <= options.count; ++number) {
        engine::LogCapture capture;
        game::LevelData level = generator->GenerateLevel(number, options.max);
        const int warnings = capture.Count(engine::LogLevel::Warning, "");
        const bool stopped = capture.Count(engine::LogLevel::Error, "No enemies placed in stage") > 0;
        const bool isShort = stopped || level.StagesData.empty();

        int enemies = 0;
        for (const game::StageData& stage : level.StagesData) enemies += static_cast<int>(stage.EnemyCreatures.size());
        std::printf("level %4d: %zu stage%s, %2d enemies, %d warning%s%s\n", number, level.StagesData.size(),
                    level.StagesData.size() == 1 ? " " : "s", enemies, warnings, warnings == 1 ? "" : "s",
                    isShort ? "  SHORT: generation stopped before the planned last stage" : "");
        totalStages += static_cast<int>(level.StagesData.size());
        totalEnemies += enemies;
        totalWarnings += warnings;
        shortLevels += isShort ? 1 : 0;

        if (options.pngDir) {
            const std::filesystem::path file =
                std::filesystem::path(*options.pngDir) / fmt::format("level_{:04}.png", number);
            if (!levelgen::LevelPicture::WritePng(levelgen::LevelPicture::Draw(level), file, error)) {
                std::fprintf(stderr, "levelgen: %s\n", error.c_str());
                return 1;
            }
        }
        if (output) output->Add(std::move(level));
    }

    std::printf("levelgen: %d levels (max %d, seed %llu): %d stages, %d enemies, %d warnings, %d short level%s\n",
                options.count, options.max, static_cast<unsigned long long>(options.seed), totalStages, totalEnemies,
                totalWarnings, shortLevels, shortLevels == 1 ? "" : "s");
    if (options.strict && shortLevels > 0) {
        std::fprintf(stderr, "levelgen: --strict: %d level(s) ended short; the level file is not written\n",
                     shortLevels);
        return 1;
    }
    if (output) {
        if (!output->Commit(error)) {
            std::fprintf(stderr, "levelgen: %s\n", error.c_str());
            return 1;
        }
        std::printf("levelgen: wrote %s (%zu bytes)\n", options.out->c_str(), output->bytes());
        if (output->bytes() > game::LevelFile::kMaxFileBytes)
            std::fprintf(stderr, "levelgen: warning: the game opens level files of up to %zu bytes; this one is larger\n",
                         game::LevelFile::kMaxFileBytes);
    }
    return 0;
}
