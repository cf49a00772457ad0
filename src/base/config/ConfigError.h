// ConfigError.h: the one error a broken configuration file raises: which file, where in it, what is wrong.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/DataFileError.h"

namespace sinkhole {

// what() reads "<file>: <pointer>: <problem>", e.g.
//   "data/config/game.json: /levelProgressPercentageRequired: must be above 0 and at most 0.95, got 1.5".
// The program reports it as one line and exits with code 2 (see kConfigErrorExitCode).
class ConfigError : public DataFileError {
public:
    ConfigError(std::string file, std::string pointer, std::string problem)
        : DataFileError(std::move(file), std::move(pointer), std::move(problem)) {}
};

inline constexpr int kConfigErrorExitCode = 2;

}  // namespace sinkhole
