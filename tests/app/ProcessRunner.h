// ProcessRunner.h: starts the game executable as a child process for end-to-end tests.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace sinkhole::test {

struct ChildProcess {
    pid_t pid = -1;
    std::string outputPath;  // stdout and stderr together
};

// Starts `argv` with extra environment entries ("NAME=value"; "NAME=" removes NAME).
ChildProcess Start(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
// Waits up to `timeoutSeconds`; returns the exit code, 128+signal if killed by a signal, or -1 on timeout
// (the child is then killed).
int Wait(ChildProcess& child, double timeoutSeconds = 60);
std::string ReadOutput(const ChildProcess& child);
// Runs to completion and returns the exit code; `output` gets what it printed.
int RunProcess(const std::vector<std::string>& argv, std::string* output = nullptr,
        const std::vector<std::string>& env = {}, double timeoutSeconds = 60);

std::string MakeTempDir(const std::string& tag);
std::string ReadFile(const std::string& path);

}  // namespace sinkhole::test
