// DataFileError.h: an error in one of the game's data files: which file, where in it (a JSON pointer), what is wrong.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace sinkhole {

// what() reads "<file>: <pointer>: <problem>"; an empty pointer (the document itself) is shown as
// `rootLabel`. Templates and configuration files each raise their own kind of it.
class DataFileError : public std::runtime_error {
public:
    DataFileError(std::string file, std::string pointer, std::string problem, std::string_view rootLabel = "/")
        : std::runtime_error(file + ": " + (pointer.empty() ? std::string(rootLabel) : pointer) + ": " + problem),
          file_(std::move(file)),
          pointer_(std::move(pointer)),
          problem_(std::move(problem)) {}

    const std::string& File() const { return file_; }
    const std::string& Pointer() const { return pointer_; }
    const std::string& Problem() const { return problem_; }

private:
    std::string file_;
    std::string pointer_;
    std::string problem_;
};

}  // namespace sinkhole
