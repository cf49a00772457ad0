// ConfigError.h: the one error a broken configuration file raises: which file, where in it, what is wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace sinkhole {

// what() reads "<file>: <pointer>: <problem>", e.g.
//   "data/config/game.json: /levelProgressPercentageRequired: must be above 0 and at most 0.95, got 1.5".
// The program reports it as one line and exits with code 2 (see kConfigErrorExitCode).
class ConfigError : public std::runtime_error {
public:
    ConfigError(std::string file, std::string pointer, std::string problem);

    const std::string& File() const { return file_; }
    const std::string& Pointer() const { return pointer_; }
    const std::string& Problem() const { return problem_; }

private:
    std::string file_;
    std::string pointer_;
    std::string problem_;
};

inline constexpr int kConfigErrorExitCode = 2;

}  // namespace sinkhole
