// SavedSettingSource.cpp: the switches from GameManager::data.setting.
#include "game/SavedSettingSource.h"

#include "game/GameManager.h"

namespace sinkhole {
namespace {
// Looks the saved settings up afresh on each call through GameManager::Existing(), which never
// creates a manager; without a manager or its data the pointer is null and the getters answer 1.
const SettingData* Settings() {
    const GameManager* gm = GameManager::Existing();
    return gm != nullptr && gm->data ? &gm->data->setting : nullptr;
}
}  // namespace

float SavedSettingSource::Sound() const {
    const SettingData* s = Settings();
    return s ? s->Sound : 1.0f;
}
float SavedSettingSource::Music() const {
    const SettingData* s = Settings();
    return s ? s->Music : 1.0f;
}
int SavedSettingSource::Haptic() const {
    const SettingData* s = Settings();
    return s ? s->Haptic : 1;
}

}  // namespace sinkhole
