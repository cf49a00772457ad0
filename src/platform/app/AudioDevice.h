// AudioDevice.h: opens the audio device through SDL2_mixer, falling back to SDL's dummy driver.
#pragma once

#include <string>

namespace sinkhole {

class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the mixer. With no usable device it quits the audio subsystem, asks SDL for the "dummy" driver
    // and opens again, logging the fallback once. `forceDummy` goes straight to the dummy driver.
    bool Open(bool forceDummy);
    void Close();
    bool IsOpen() const { return open_; }
    const std::string& DriverName() const { return driver_; }

private:
    bool TryOpen();
    bool open_ = false;
    std::string driver_;
};

}  // namespace sinkhole
