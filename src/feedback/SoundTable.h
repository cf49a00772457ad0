// SoundTable.h: the game's sounds: music tracks by name, one clip per one-shot kind, and the two volumes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/config/AudioConfig.h"
#include "feedback/SoundTypes.h"
#include "platform/audio/AudioBackend.h"

namespace sinkhole {

// The clip files are loaded through the backend on first use and kept.
class SoundTable {
public:
    struct Bgm {
        std::string name;
        std::filesystem::path track;
    };
    struct Sfx {
        std::filesystem::path audioClip;
        TypeSound typeSound = TypeSound::Button;
    };

    std::vector<Bgm> listBgm;  // 0: the main game's music, 1: the Halloween music
    std::vector<Sfx> listSfx;
    float volumeBgm = 0.6f;
    float volumeSfx = 1.0f;

    // The table audio.json holds, its file names resolved against the sounds folder it was checked in.
    static SoundTable FromConfig(const AudioConfig& config);

    // The clip of `kind`, or the Button clip when the kind has none; kNoClip when neither loads.
    // A kind listed twice keeps its first entry (and is logged once).
    ClipHandle GetAudio(TypeSound kind, AudioBackend& backend);
    ClipHandle LoadTrack(const Bgm& bgm, AudioBackend& backend);
    void ResetCache();

private:
    ClipHandle Load(const std::filesystem::path& path, AudioBackend& backend);
    void BuildCache();

    bool cached_ = false;
    std::vector<int> sfxOfKind_;  // kind + 1 -> index into listSfx, -1 for none
    std::vector<std::pair<std::filesystem::path, ClipHandle>> loaded_;
};

}  // namespace sinkhole
