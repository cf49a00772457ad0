// Haptics.h: short vibrations: a game controller's rumble on the desktop, recorded where there is none.
#pragma once

#include <cstdint>
#include <vector>

namespace sinkhole {

// One vibration: motor strengths 0..1 and how long it lasts.
struct HapticPulse {
    float low = 0;
    float high = 0;
    std::uint32_t milliseconds = 0;
};

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(const HapticPulse& pulse) = 0;
};

// Keeps every pulse it is asked for (headless runs, tests, and desktops with no controller).
class RecordingHaptics final : public Haptics {
public:
    void Play(const HapticPulse& pulse) override { pulses_.push_back(pulse); }
    const std::vector<HapticPulse>& Pulses() const { return pulses_; }
    void Clear() { pulses_.clear(); }

private:
    std::vector<HapticPulse> pulses_;
};

// Rumbles the first connected game controller; with none connected the pulse is recorded instead.
class ControllerHaptics final : public Haptics {
public:
    void Play(const HapticPulse& pulse) override;
    const RecordingHaptics& Unplayed() const { return unplayed_; }

private:
    RecordingHaptics unplayed_;
};

}  // namespace sinkhole
