// ProcessRunner.cpp: fork/exec with a merged output file, a timeout and environment edits.
#include "app/ProcessRunner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

// Starts a child with stdout and stderr sent to one file in a fresh temporary folder, polls it
// until it ends or runs out of time, and reads the file back. A file, unlike a pipe, can't fill up
// and block a child nobody is reading from. Each started child needs one Wait to reap it, and its
// pid must not be signalled after that.
extern char** environ;

namespace sinkhole::test {

// mkdtemp fills in the X's in place, so it needs a writable, null-terminated copy; failure gives
// an empty string.
std::string MakeTempDir(const std::string& tag) {
    std::string pattern = "/tmp/sinkhole-" + tag + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    return made ? std::string(made) : std::string();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ChildProcess Start(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    ChildProcess child;
    child.outputPath = MakeTempDir("out") + "/output.txt";
    // Build the environment before forking.
    std::vector<std::string> entries;
    for (char** e = environ; *e; ++e) entries.emplace_back(*e);
    for (const std::string& change : env) {
        // The name keeps its '=', so "DISPLAY=" can't match a longer variable name. "DISPLAY=:90"
        // replaces the entry, while a bare "DISPLAY=" only removes it.
        const std::string name = change.substr(0, change.find('=') + 1);
        std::erase_if(entries, [&](const std::string& e) { return e.rfind(name, 0) == 0; });
        if (change.size() > name.size()) entries.push_back(change);
    }
    // These pointers borrow from entries and argvCopy, which must stay unchanged until execve.
    std::vector<char*> envp, args;
    for (auto& e : entries) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argvCopy = argv;
    for (auto& a : argvCopy) args.push_back(a.data());
    args.push_back(nullptr);

    child.pid = fork();
    if (child.pid == 0) {
        const int fd = open(child.outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 1);
        dup2(fd, 2);
        execve(args[0], args.data(), envp.data());
        // Reached only if execve fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    return child;
}

int Wait(ChildProcess& child, double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    int status = 0;
    while (true) {
        const pid_t done = waitpid(child.pid, &status, WNOHANG);
        if (done == child.pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child.pid, SIGKILL);
            // Blocks until the killed child is reaped, so no zombie stays.
            waitpid(child.pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Death by SIGKILL (9) gives 137, as in a shell.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

std::string ReadOutput(const ChildProcess& child) { return ReadFile(child.outputPath); }

int RunProcess(const std::vector<std::string>& argv, std::string* output, const std::vector<std::string>& env,
        double timeoutSeconds) {
    ChildProcess child = Start(argv, env);
    const int code = Wait(child, timeoutSeconds);
    if (output) *output = ReadOutput(child);
    return code;
}

}  // namespace sinkhole::test
