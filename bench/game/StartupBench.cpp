// The cost of starting the game: the whole process, from exec of the real
// `shadowshot --headless` to its first lobby frame and its exit (`--frames 1`),
// in a fresh data folder each time, so nothing one start did is reused by the next.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifndef SHADOWSHOT_PROGRAM
#error "the build gives the path of the shadowshot program"
#endif

namespace {

// Runs the program to its end with its output thrown away; its exit status.
int RunToEnd(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_StartToFirstLobbyFrame(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / ("shadowshot-bench-start-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path dir = root / std::to_string(run++);
        std::filesystem::create_directories(dir);
        state.ResumeTiming();
        const int status = RunToEnd({SHADOWSHOT_PROGRAM, "--headless", "--frames", "1", "--play-level",
                                     std::to_string(state.range(0)), "--data-dir", dir.string()});
        if (status != 0) {
            state.SkipWithError(("shadowshot exited with status " + std::to_string(status)).c_str());
            break;
        }
    }
    std::filesystem::remove_all(root);
}

}  // namespace

BENCHMARK(BM_StartToFirstLobbyFrame)->Arg(1)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond)->UseRealTime();
