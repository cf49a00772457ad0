// SuiteMain.cpp: the performance suite: runs each measurement in a fresh process of its own and prints one
// table of every figure with its target. `bench_suite --part NAME` runs one measurement here and prints its
// rows.
#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"
#include "suite/Figure.h"
#include "suite/Parts.h"

namespace sinkhole::bench {
namespace {

// The program plays two roles. As the suite it walks the table of parts, starts itself again for
// each one with the part's name and the spawn time, and reads the child's stdout through a pipe
// until it closes. As a child it runs one part and prints this mark followed by the rows as one
// line of JSON. The mark is how the parent finds the rows among other output, so both sides must
// use the same one.
constexpr std::string_view kRowsMark = "SINKHOLE-FIGURES ";

// The name is the key given to --part, while the title appears in progress lines and in the row of
// a part that failed.
struct Part {
    const char* name;
    const char* title;
    std::function<std::vector<Figure>(std::int64_t spawnNs)> run;
};

// The order here is the order of running and of the rows in the table. Only the cold start uses
// the spawn time; the other entries drop it.
const std::vector<Part>& Parts() {
    static const std::vector<Part> parts = {
        {"start", "cold start", [](std::int64_t spawnNs) { return MeasureStart(spawnNs); }},
        {"levels", "frame cost per level", [](std::int64_t) { return MeasureLevels(); }},
        {"speed", "whole level on one core", [](std::int64_t) { return MeasureSpeed(); }},
        {"memory", "memory over ten levels", [](std::int64_t) { return MeasureMemory(); }},
        {"save", "saving", [](std::int64_t) { return MeasureSave(); }},
        {"draws", "draw calls", [](std::int64_t) { return MeasureDraws(); }},
        {"scale", "big maps", [](std::int64_t) { return MeasureScale(); }},
        {"scale-draws", "big maps drawn", [](std::int64_t) { return MeasureScaleDraws(); }},
        {"physics", "physics against bare Bullet", [](std::int64_t) { return MeasurePhysics(); }},
        {"dormancy", "dormancy against every body dynamic", [](std::int64_t) { return MeasureDormancy(); }},
    };
    return parts;
}

// On Linux the steady clock counts from one origin for all processes, so a child can subtract a
// reading its parent took.
std::int64_t MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs this program again with `--part name`; returns what it printed on stdout, or an error text.
std::vector<Figure> RunPart(const Part& part, std::string& error) {
    int out[2];
    if (pipe(out) != 0) {
        error = std::strerror(errno);
        return {};
    }
    // Read before the fork, so the cold start figure includes the fork, the exec and the loading
    // of the program.
    const std::string spawn = std::to_string(MonotonicNs());
    const pid_t child = fork();
    if (child < 0) {
        error = std::strerror(errno);
        return {};
    }
    if (child == 0) {
        // Only stdout goes into the pipe; stderr stays shared with the parent.
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        const char* args[] = {"/proc/self/exe", "--part", part.name, "--spawn-ns", spawn.c_str(), nullptr};
        execv(args[0], const_cast<char* const*>(args));
        // Reached only when execv fails. _exit leaves the parent's copied stdio buffers and exit
        // handlers alone.
        _exit(127);
    }
    // The parent must drop its own write end, or read would never report the end of the output.
    close(out[1]);
    std::string text;
    char buffer[4096];
    // Drained before waitpid: a child with more output than the pipe holds would block in write
    // while the parent waited for it to exit.
    for (ssize_t n; (n = read(out[0], buffer, sizeof(buffer))) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The last mark counts, so anything a part printed before its rows is skipped.
    const std::size_t mark = text.rfind(kRowsMark);
    if (mark == std::string::npos) {
        error = WIFSIGNALED(status)
                    ? "stopped by signal " + std::to_string(WTERMSIG(status))
                    : "exited with " + std::to_string(WEXITSTATUS(status)) + " and no figures";
        return {};
    }
    const std::size_t end = text.find('\n', mark);
    // With exceptions off, malformed text yields a discarded JSON value instead of a throw.
    return FiguresFromJson(nlohmann::json::parse(
        text.substr(mark + kRowsMark.size(), end - mark - kRowsMark.size()), nullptr, false));
}

std::string CpuModel() {
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);) {
        if (line.rfind("model name", 0) == 0) {
            const std::size_t colon = line.find(':');
            // Skips the colon and the space after it.
            return colon == std::string::npos ? line : line.substr(colon + 2);
        }
    }
    return "unknown CPU";
}

// Counts the cores in this process's affinity mask, so a run pinned to one core shows 1 however
// many the machine has; 0 means the mask could not be read.
int CoresAllowed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof(set), &set) == 0 ? CPU_COUNT(&set) : 0;
}

int RunSuite() {
    const auto start = std::chrono::steady_clock::now();
    std::vector<Figure> figures;
    const std::size_t count = Parts().size();
    for (std::size_t i = 0; i < count; ++i) {
        const Part& part = Parts()[i];
        std::fprintf(stderr, "bench_suite: [%zu/%zu] measuring %s...\n", i + 1, count, part.title);
        const auto partStart = std::chrono::steady_clock::now();
        std::string error;
        std::vector<Figure> rows = RunPart(part, error);
        // A part that failed still leaves a row in the table, and the suite goes on to the next.
        if (!error.empty()) rows.push_back(Failed(part.title, error));
        std::fprintf(stderr, "bench_suite: [%zu/%zu] %s: %zu figures in %.1f s\n", i + 1, count, part.title,
                     rows.size(),
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - partStart).count());
        figures.insert(figures.end(), rows.begin(), rows.end());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int misses = 0;
    for (const Figure& f : figures) misses += f.verdict == Verdict::Miss;
#ifdef NDEBUG
    const char* build = "optimised";
#else
    const char* build = "debug, figures not representative";
#endif
    std::printf("Sinkhole performance suite (%s build)\n", build);
    std::printf("Machine: %s, %d cores used\n\n", CpuModel().c_str(), CoresAllowed());
    std::printf("%s\n", MarkdownTable(figures).c_str());
    std::printf("%d figures, %d missed their target; the suite took %.0f s.\n",
                static_cast<int>(figures.size()), misses, seconds);
    return 0;  // targets are reported, never enforced
}

int RunOnePart(std::string_view name, std::int64_t spawnNs) {
    log::SetStderrEnabled(false);
    for (const Part& part : Parts()) {
        if (name != part.name) continue;
        const std::vector<Figure> rows = part.run(spawnNs);
        std::cout << kRowsMark << ToJson(rows).dump() << '\n' << std::flush;
        return 0;
    }
    std::fprintf(stderr, "bench_suite: no part named %.*s\n", static_cast<int>(name.size()), name.data());
    return 2;
}

}  // namespace
}  // namespace sinkhole::bench

int main(int argc, char** argv) {
    std::string_view part;
    // The default when --spawn-ns is absent, so a part run by hand measures from the start of
    // main.
    std::int64_t spawnNs = sinkhole::bench::MonotonicNs();
    // Options come in pairs of name and value; a last name without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--part") part = argv[i + 1];
        if (option == "--spawn-ns") spawnNs = std::strtoll(argv[i + 1], nullptr, 10);
    }
    if (!part.empty()) return sinkhole::bench::RunOnePart(part, spawnNs);
    return sinkhole::bench::RunSuite();
}
