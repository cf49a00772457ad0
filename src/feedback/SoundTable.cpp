// SoundTable.cpp: the default sound files and the per-kind clip lookup with its Button fall-back.
#include "feedback/SoundTable.h"

#include "platform/log/Log.h"

namespace sinkhole {

SoundTable SoundTable::Default(const std::filesystem::path& soundsDir) {
    SoundTable table;
    table.listBgm = {{"main", soundsDir / "music_main.ogg"},
                     {"halloween", soundsDir / "music_halloween.ogg"}};
    const std::pair<TypeSound, const char*> files[] = {
        {TypeSound::Button, "button"},
        {TypeSound::OpenPopup, "open_popup"},
        {TypeSound::ClosePopup, "close_popup"},
        {TypeSound::BUYSKIN, "buy_skin"},
        {TypeSound::EAT, "eat"},
        {TypeSound::MONEYOUT, "money_out"},
        {TypeSound::OPENBUFF, "open_buff"},
        {TypeSound::SELL, "sell"},
        {TypeSound::UPGRADE, "upgrade"},
        {TypeSound::WIN, "win"},
        {TypeSound::MONEY, "money"},
        {TypeSound::BEEP, "beep"},
        {TypeSound::TINGTING, "tingting"},
        {TypeSound::FIREWORK, "firework"},
    };
    for (const auto& [kind, stem] : files)
        table.listSfx.push_back({soundsDir / (std::string(stem) + ".ogg"), kind});
    return table;
}

void SoundTable::BuildCache() {
    sfxOfKind_.assign(kTypeSoundCount + 1, -1);
    for (std::size_t i = 0; i < listSfx.size(); ++i) {
        const int slot = static_cast<int>(listSfx[i].typeSound) + 1;
        if (slot < 0 || slot >= static_cast<int>(sfxOfKind_.size())) continue;
        if (sfxOfKind_[static_cast<std::size_t>(slot)] >= 0) {
            log::Warn("audio", "sound kind ", TypeSoundName(listSfx[i].typeSound),
                      " is listed twice; the first entry plays");
            continue;
        }
        sfxOfKind_[static_cast<std::size_t>(slot)] = static_cast<int>(i);
    }
    cached_ = true;
}

ClipHandle SoundTable::Load(const std::filesystem::path& path, AudioBackend& backend) {
    for (const auto& [p, clip] : loaded_) {
        if (p == path) return clip;
    }
    std::string error;
    const ClipHandle clip = backend.LoadClip(path, error);
    if (clip == kNoClip) log::Warn("audio", "cannot load ", path.string(), ": ", error);
    loaded_.emplace_back(path, clip);
    return clip;
}

ClipHandle SoundTable::GetAudio(TypeSound kind, AudioBackend& backend) {
    if (!cached_) BuildCache();
    const int slot = static_cast<int>(kind) + 1;
    int index = (slot >= 0 && slot < static_cast<int>(sfxOfKind_.size()))
                    ? sfxOfKind_[static_cast<std::size_t>(slot)]
                    : -1;
    if (index < 0) index = sfxOfKind_[static_cast<std::size_t>(TypeSound::Button) + 1];
    if (index < 0) return kNoClip;
    return Load(listSfx[static_cast<std::size_t>(index)].audioClip, backend);
}

ClipHandle SoundTable::LoadTrack(const Bgm& bgm, AudioBackend& backend) {
    return Load(bgm.track, backend);
}

void SoundTable::ResetCache() {
    cached_ = false;
    sfxOfKind_.clear();
}

}  // namespace sinkhole
