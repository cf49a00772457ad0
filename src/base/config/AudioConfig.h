// AudioConfig.h: the sound table of audio.json: the music tracks, one sound file per one-shot kind, the
// two volumes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/config/SoundKinds.h"

namespace sinkhole {

class JsonFields;

// File names are written relative to the sounds folder (data/sounds) and may not leave it: no absolute
// paths, no "..". Every kind from Button to FIREWORK is listed exactly once (a kind may name the same file
// as another); a kind without its own sound is written with the Button file.
class AudioConfig {
public:
    struct Track {
        std::string name;
        std::string file;
    };
    struct Effect {
        TypeSound kind = TypeSound::Button;
        std::string file;
    };

    void ReadFields(const JsonFields& fields);
    // The whole table must be there (each kind once, the two music tracks); when a sounds folder is
    // given, each file must exist there, and PathOf() resolves names against it.
    void Validate(const std::filesystem::path& soundsFolder = {});
    std::filesystem::path PathOf(const std::string& file) const { return soundsFolder_ / file; }

    std::string sourceFile = "audio.json";
    std::vector<Track> listBgm;  // 0: the main game's music, 1: the Halloween music; a name may repeat
    std::vector<Effect> listSfx;
    float volumeBgm = 0.6f;
    float volumeSfx = 1.0f;

private:
    std::filesystem::path soundsFolder_;
};

}  // namespace sinkhole
