// ConfigError.cpp: builds the one-line message of a configuration error.
#include "core/config/ConfigError.h"

#include <utility>

namespace sinkhole {

namespace {
std::string Compose(const std::string& file, const std::string& pointer, const std::string& problem) {
    return file + ": " + (pointer.empty() ? std::string("/") : pointer) + ": " + problem;
}
}  // namespace

ConfigError::ConfigError(std::string file, std::string pointer, std::string problem)
    : std::runtime_error(Compose(file, pointer, problem)),
      file_(std::move(file)),
      pointer_(std::move(pointer)),
      problem_(std::move(problem)) {}

}  // namespace sinkhole
