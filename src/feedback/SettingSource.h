// SettingSource.h: where the interface reads the player's sound, music and vibration switches.
#pragma once

namespace sinkhole {

// The saved settings will answer this (a small adapter over the saved game data); until then, or with
// no source set as a world service, every switch is on.
class ISettingSource {
public:
    virtual ~ISettingSource() = default;
    virtual float Sound() const = 0;  // 0 is off
    virtual float Music() const = 0;  // 0 is off
    virtual int Haptic() const = 0;  // 0 is off
};

// A plain set of switches (tests, headless runs, the desktop before the saved data exists).
class FixedSettings final : public ISettingSource {
public:
    float sound = 1.0f;
    float music = 1.0f;
    int haptic = 1;
    float Sound() const override { return sound; }
    float Music() const override { return music; }
    int Haptic() const override { return haptic; }
};

}  // namespace sinkhole
