// CloudCore.h: the platform's cloud services core as this build has it: started with an environment name,
// finished a frame later; nothing waits for it.
#pragma once

#include <string>
#include <string_view>

namespace sinkhole {

class CloudCore {
public:
    // Asks for the start; repeated asks while it starts or after it started change nothing.
    void Initialize(std::string_view environment);
    // Once per frame: a start asked in an earlier frame completes here.
    void Update();
    bool Starting() const { return starting_; }
    bool Initialised() const { return initialised_; }
    const std::string& Environment() const { return environment_; }

private:
    std::string environment_;
    bool starting_ = false;
    bool initialised_ = false;
};

}  // namespace sinkhole
