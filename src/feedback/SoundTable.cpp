// SoundTable.cpp: the table from audio.json and the per-kind clip lookup with its Button fall-back.
#include "feedback/SoundTable.h"

#include "platform/log/Log.h"

namespace sinkhole {

// Maps one-shot kinds and music tracks to clip handles. GetAudio builds an index from kind to list
// position on its first call, then shares Load with LoadTrack, so a path used by both is loaded
// once. The index holds positions in listSfx, so after that list changes ResetCache must run
// before the next lookup.
SoundTable SoundTable::FromConfig(const AudioConfig& config) {
    SoundTable table;
    for (const AudioConfig::Track& track : config.listBgm)
        table.listBgm.push_back({track.name, config.PathOf(track.file)});
    for (const AudioConfig::Effect& effect : config.listSfx)
        table.listSfx.push_back({config.PathOf(effect.file), effect.kind});
    table.volumeBgm = config.volumeBgm;
    table.volumeSfx = config.volumeSfx;
    return table;
}

void SoundTable::BuildCache() {
    // Slots are kind + 1, because None is -1: None uses slot 0 and Button, which is 0, uses slot
    // 1.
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
    // A failed load is stored as well, so the same path is neither tried nor warned about again.
    loaded_.emplace_back(path, clip);
    return clip;
}

ClipHandle SoundTable::GetAudio(TypeSound kind, AudioBackend& backend) {
    if (!cached_) BuildCache();
    const int slot = static_cast<int>(kind) + 1;
    int index = (slot >= 0 && slot < static_cast<int>(sfxOfKind_.size()))
                    ? sfxOfKind_[static_cast<std::size_t>(slot)]
                    : -1;
    // An unlisted kind takes Button's entry; if Button is unlisted too, the index stays -1 and no
    // clip is returned.
    if (index < 0) index = sfxOfKind_[static_cast<std::size_t>(TypeSound::Button) + 1];
    if (index < 0) return kNoClip;
    return Load(listSfx[static_cast<std::size_t>(index)].audioClip, backend);
}

ClipHandle SoundTable::LoadTrack(const Bgm& bgm, AudioBackend& backend) {
    return Load(bgm.track, backend);
}

// Loaded clips stay in place; only the index is rebuilt, on the next GetAudio.
void SoundTable::ResetCache() {
    cached_ = false;
    sfxOfKind_.clear();
}

}  // namespace sinkhole
