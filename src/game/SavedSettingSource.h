// SavedSettingSource.h: the interface's sound, music and vibration switches, read from the saved settings.
#pragma once

#include "feedback/SettingSource.h"

namespace sinkhole {

// Reads the game manager's saved settings each time; every switch is on while there is no saved data.
class SavedSettingSource final : public ISettingSource {
public:
    float Sound() const override;
    float Music() const override;
    int Haptic() const override;
};

}  // namespace sinkhole
