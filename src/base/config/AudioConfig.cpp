// AudioConfig.cpp: reads and checks the sound table of audio.json.
#include "base/config/AudioConfig.h"

#include <sstream>
#include <system_error>

#include "base/config/ConfigError.h"
#include "base/config/JsonFields.h"

namespace sinkhole {

namespace {

// A name from the file, quoted and escaped so the message stays on one line.
std::string Quote(const std::string& text) {
    // The arguments ask for compact output that keeps UTF-8 as it is. Invalid UTF-8 is replaced by
    // a substitute character, where the default handler would throw in the middle of reporting
    // another error. A line break in a name comes out as \n.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Separates a missing key from an empty string: the first fails here, the second is returned, and
// callers that need text test for it themselves.
std::string Required(const JsonFields& f, std::string_view key) {
    if (!f.Has(key)) f.Fail(key, "is missing");
    return f.String(key, "");
}

// Both ends of the range are allowed. The key must be present, so the defaults of 0.6 and 1 in the
// header do not stand in for a missing volume.
float Volume(const JsonFields& f, std::string_view key) {
    if (!f.Has(key)) f.Fail(key, "is missing");
    const float volume = f.Float(key, 0.0f);
    if (volume < 0.0f || volume > 1.0f) {
        std::ostringstream text;
        text << "must be from 0 to 1, got " << volume;
        f.Fail(key, text.str());
    }
    return volume;
}

// A file name inside the sounds folder.
std::string SoundFile(const JsonFields& f, std::string_view key) {
    const std::string file = Required(f, key);
    if (file.empty()) f.Fail(key, "the sound file name is empty");
    for (const char c : file) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be -61 there and
        // be taken for a control character.
        if (static_cast<unsigned char>(c) < 0x20)
            f.Fail(key, "the sound file name holds a control character");
        // A backslash separates folders on Windows but is an ordinary character elsewhere, so the
        // path checks below would split the same name differently from one system to another.
        if (c == '\\') f.Fail(key, Quote(file) + " must separate folders with '/', not '\\'");
    }
    const std::filesystem::path path(file);
    if (path.has_root_path())
        f.Fail(key, Quote(file) + " must be a file name inside the sounds folder, not an absolute path");
    // Comparing whole path elements refuses "music/../x.ogg" but lets a name such as "a..b.ogg"
    // through.
    for (const std::filesystem::path& element : path) {
        if (element == "..") f.Fail(key, Quote(file) + " may not leave the sounds folder (\"..\")");
    }
    return file;
}

// A missing list fails here, while an empty one passes and is refused later by Validate, which
// counts the entries.
std::vector<JsonFields> RequiredList(const JsonFields& f, std::string_view key) {
    if (!f.Has(key)) f.Fail(key, "is missing");
    return f.ObjectList(key);
}

}  // namespace

// Checks each entry by itself and refuses duplicate sound kinds. Whether the table is complete is
// left to Validate, which needs the lists and sourceFile filled here. Both lists are cleared
// first, so reading again does not append to the old table.
void AudioConfig::ReadFields(const JsonFields& f) {
    sourceFile = f.File();
    volumeBgm = Volume(f, "volumeBgm");
    volumeSfx = Volume(f, "volumeSfx");
    listBgm.clear();
    for (const JsonFields& entry : RequiredList(f, "listBgm")) {
        Track track;
        track.name = Required(entry, "name");
        if (track.name.empty()) entry.Fail("name", "the track name is empty");
        track.file = SoundFile(entry, "track");
        listBgm.push_back(std::move(track));
    }
    listSfx.clear();
    std::vector<bool> listed(kTypeSoundCount, false);
    for (const JsonFields& entry : RequiredList(f, "listSfx")) {
        const std::string name = Required(entry, "typeSound");
        const std::optional<TypeSound> kind = TypeSoundFromName(name);
        if (!kind) entry.Fail("typeSound", Quote(name) + " is not a sound kind (" + TypeSoundNames() + ")");
        // None has to be refused before the kind is turned into an index into `listed`.
        if (*kind == TypeSound::None) entry.Fail("typeSound", "None is silence and takes no sound file");
        const auto slot = static_cast<std::size_t>(*kind);
        if (listed[slot]) entry.Fail("typeSound", name + " is listed twice");
        listed[slot] = true;
        listSfx.push_back({*kind, SoundFile(entry, "audioClip")});
    }
}

// Run after ReadFields. The table's own rules are checked first and the disk last, so an
// incomplete table is reported even when no folder is given.
void AudioConfig::Validate(const std::filesystem::path& soundsFolder) {
    // This count must come before the name comparison, which reads entries 0 and 1.
    if (listBgm.size() < 2) {
        throw ConfigError(sourceFile, "/listBgm",
                          "must list the main game's music and then the Halloween music, found " +
                              std::to_string(listBgm.size()) + " tracks");
    }
    // The comparison covers the first two tracks, so tracks after them may repeat a name.
    if (listBgm[0].name == listBgm[1].name) {
        throw ConfigError(
            sourceFile, "/listBgm/1/name",
            "the Halloween music needs a name of its own, not " + Quote(listBgm[0].name) + " again");
    }
    // ReadFields has already refused a kind listed twice. Finding the gaps here completes the rule
    // that each kind appears exactly once. The missing names are collected so that one message
    // lists them all.
    std::vector<bool> listed(kTypeSoundCount, false);
    for (const Effect& effect : listSfx) listed[static_cast<std::size_t>(effect.kind)] = true;
    std::string missing;
    for (int kind = 0; kind < kTypeSoundCount; ++kind) {
        if (listed[static_cast<std::size_t>(kind)]) continue;
        missing += (missing.empty() ? "" : ", ") + std::string(TypeSoundName(static_cast<TypeSound>(kind)));
    }
    if (!missing.empty()) {
        throw ConfigError(sourceFile, "/listSfx",
                          "has no sound for " + missing + " (write the Button file for a kind without one)");
    }
    // Stored before the early return, so validating without a folder also clears an earlier one.
    // PathOf then returns the file name unchanged.
    soundsFolder_ = soundsFolder;
    if (soundsFolder.empty()) return;
    const auto check = [&](const std::string& file, const std::string& pointer) {
        std::error_code error;  // a name the system refuses (too long, say) is a file that is not there
        if (!std::filesystem::is_regular_file(soundsFolder / file, error))
            throw ConfigError(sourceFile, pointer,
                              "no sound file " + Quote(file) + " in " + soundsFolder.generic_string());
    };
    // ReadFields appends one element per entry in file order, so the index here is also the
    // position in the JSON. A missing second track file is reported at /listBgm/1/track.
    for (std::size_t i = 0; i < listBgm.size(); ++i)
        check(listBgm[i].file, "/listBgm/" + std::to_string(i) + "/track");
    for (std::size_t i = 0; i < listSfx.size(); ++i)
        check(listSfx[i].file, "/listSfx/" + std::to_string(i) + "/audioClip");
}

}  // namespace sinkhole
