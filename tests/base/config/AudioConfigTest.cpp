// AudioConfigTest.cpp: the shipped audio.json gives the game's sound table; each broken table stops the load
// with one line naming audio.json, the place and the problem.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "base/config/ConfigError.h"
#include "base/config/ConfigFixture.h"
#include "base/config/ConfigManager.h"

namespace sinkhole {
namespace {

using nlohmann::json;
using testing::DataCopy;

// Checks how audio.json becomes the sound table, first with the shipped file and then with edited
// copies of it. The edited cases work on a DataCopy: they change the JSON, write it back and call
// ConfigManager::Load, which either gives a usable table or throws a ConfigError. List positions
// matter throughout, because the edits address entries by index: entry 0 is Button, entry 5
// MONEYOUT and entry 9 WIN. A reordered audio.json therefore breaks the first test and shifts what
// the later edits hit.
TEST(AudioConfigTest, ShippedTableGivesEachKindItsOwnSoundAndBothMusicLoops) {
    const ConfigManager config = ConfigManager::Load(testing::ShippedDataDir());
    const AudioConfig& audio = config.Audio;
    // The rows stand in the order of listSfx, since the loop compares them by index and not by
    // kind.
    const std::pair<TypeSound, const char*> expected[] = {
        {TypeSound::Button, "button.ogg"},
        {TypeSound::OpenPopup, "open_popup.ogg"},
        {TypeSound::ClosePopup, "close_popup.ogg"},
        {TypeSound::BUYSKIN, "buy_skin.ogg"},
        {TypeSound::EAT, "eat.ogg"},
        {TypeSound::MONEYOUT, "money_out.ogg"},
        {TypeSound::OPENBUFF, "open_buff.ogg"},
        {TypeSound::SELL, "sell.ogg"},
        {TypeSound::UPGRADE, "upgrade.ogg"},
        {TypeSound::WIN, "win.ogg"},
        {TypeSound::MONEY, "money.ogg"},
        {TypeSound::BEEP, "beep.ogg"},
        {TypeSound::TINGTING, "tingting.ogg"},
        {TypeSound::FIREWORK, "firework.ogg"},
    };
    // This is an assertion and not an expectation because a longer list would make the loop read
    // past the end of `expected`.
    ASSERT_EQ(audio.listSfx.size(), std::size(expected));
    for (std::size_t i = 0; i < audio.listSfx.size(); ++i) {
        EXPECT_EQ(audio.listSfx[i].kind, expected[i].first) << i;
        EXPECT_EQ(audio.listSfx[i].file, expected[i].second) << i;
    }
    ASSERT_EQ(audio.listBgm.size(), 2u);
    EXPECT_EQ(audio.listBgm[0].name, "main");
    EXPECT_EQ(audio.listBgm[0].file, "music_main.ogg");
    EXPECT_EQ(audio.listBgm[1].name, "halloween");
    EXPECT_EQ(audio.listBgm[1].file, "music_halloween.ogg");
    EXPECT_FLOAT_EQ(audio.volumeBgm, 0.6f);
    EXPECT_FLOAT_EQ(audio.volumeSfx, 1.0f);
    // PathOf puts the data folder and "sounds" in front of the name, so the table itself holds
    // names relative to the sounds folder.
    EXPECT_EQ(audio.PathOf("eat.ogg"), testing::ShippedDataDir() / "sounds" / "eat.ogg");
}

// Uniqueness is asked of the kinds and the music names, not of the files. WIN takes Button's clip
// here and the load still succeeds.
TEST(AudioConfigTest, AKindMayShareAFileAndFilesMayLieInASubfolder) {
    DataCopy data;
    // The folder must exist before the copy, as copy_file creates none, and the file must exist
    // before the load, which refuses a track it can't find.
    std::filesystem::create_directories(data.Root() / "sounds" / "season");
    std::filesystem::copy_file(data.Root() / "sounds" / "music_halloween.ogg",
                               data.Root() / "sounds" / "season" / "spooky.ogg");
    data.Patch("audio.json", "/listSfx/9/audioClip", "button.ogg");
    data.Patch("audio.json", "/listBgm/1/track", "season/spooky.ogg");
    const ConfigManager config = ConfigManager::Load(data.Root());
    EXPECT_EQ(config.Audio.listSfx[9].file, "button.ogg");
    // The subfolder written in the track survives in the path: "season/spooky.ogg" becomes
    // sounds/season/spooky.ogg under the copied root.
    EXPECT_EQ(config.Audio.PathOf(config.Audio.listBgm[1].file),
              data.Root() / "sounds" / "season" / "spooky.ogg");
}

// One fault and the error expected for it. `edit` changes a copy of the shipped table in place;
// `reported` must match the error's pointer in full, while `words` need only occur somewhere in
// the message.
struct BrokenTable {
    std::function<void(json&)> edit;
    const char* reported;  // the pointer the message must name
    const char* words;  // part of the problem text
};

// Replaces the value at `pointer`. Strings, numbers and booleans convert to json on the way in, so
// the cases can pass plain literals.
void Set(json& j, const char* pointer, const json& value) {
    j[json::json_pointer(pointer)] = value;
}

// Some edits cause two faults at once, and the expected text fixes which one is reported. Writing
// Button into entry 5 lists Button twice and also leaves MONEYOUT without a sound; the duplicate
// must be named, at its second place. When kinds are only left out, the pointer is the list
// itself, since there is no entry to point at.
TEST(AudioConfigTest, EachBrokenTableNamesAudioJsonThePlaceAndTheProblem) {
    // Paths are judged as written: "../sounds/music_main.ogg" leads back to a real file and is
    // still refused. The explicit length 15 keeps the zero byte inside "button.ogg\0.wav", which a
    // plain literal would cut to a valid name. The 5000-letter name is longer than usual file
    // systems accept and must still end as a missing sound file, as must ".", which exists but is
    // a folder. The kind with a line break has to appear escaped, or the message would take two
    // lines.
    const BrokenTable cases[] = {
        // Kinds: unknown, silence, twice, left out, not written, not a name.
        {[](json& j) { Set(j, "/listSfx/3/typeSound", "BOOM"); }, "/listSfx/3/typeSound",
         "\"BOOM\" is not a sound kind"},
        {[](json& j) { Set(j, "/listSfx/3/typeSound", "BO\nOM"); }, "/listSfx/3/typeSound",
         "\"BO\\nOM\" is not"},
        {[](json& j) { Set(j, "/listSfx/3/typeSound", "None"); }, "/listSfx/3/typeSound", "None is silence"},
        {[](json& j) { Set(j, "/listSfx/5/typeSound", "Button"); }, "/listSfx/5/typeSound",
         "Button is listed twice"},
        {[](json& j) { j["listSfx"].erase(9); }, "/listSfx", "no sound for WIN"},
        {[](json& j) { j["listSfx"] = json::array(); }, "/listSfx", "no sound for Button, OpenPopup"},
        {[](json& j) { j["listSfx"][2].erase("typeSound"); }, "/listSfx/2/typeSound", "is missing"},
        {[](json& j) { Set(j, "/listSfx/2/typeSound", 4); }, "/listSfx/2/typeSound", "must be a string"},
        // Files: not there, outside the sounds folder, empty, not written.
        {[](json& j) { Set(j, "/listSfx/0/audioClip", "nope.ogg"); }, "/listSfx/0/audioClip",
         "no sound file \"nope.ogg\" in"},
        {[](json& j) { Set(j, "/listSfx/1/audioClip", "/usr/share/sounds/x.ogg"); }, "/listSfx/1/audioClip",
         "absolute"},
        {[](json& j) { Set(j, "/listSfx/1/audioClip", "../config/game.json"); }, "/listSfx/1/audioClip",
         "may not leave"},
        {[](json& j) { Set(j, "/listSfx/1/audioClip", "season/../../config/ui.json"); },
         "/listSfx/1/audioClip", "may not leave"},
        {[](json& j) { Set(j, "/listSfx/1/audioClip", "..\\config\\game.json"); }, "/listSfx/1/audioClip",
         "'/'"},
        {[](json& j) { Set(j, "/listSfx/1/audioClip", std::string("button.ogg\0.wav", 15)); },
         "/listSfx/1/audioClip", "control character"},
        {[](json& j) { Set(j, "/listSfx/1/audioClip", std::string(5000, 'a') + ".ogg"); },
         "/listSfx/1/audioClip", "no sound file"},
        {[](json& j) { Set(j, "/listSfx/1/audioClip", "."); }, "/listSfx/1/audioClip", "no sound file"},
        {[](json& j) { Set(j, "/listSfx/1/audioClip", ""); }, "/listSfx/1/audioClip", "empty"},
        {[](json& j) { j["listSfx"][4].erase("audioClip"); }, "/listSfx/4/audioClip", "is missing"},
        {[](json& j) { Set(j, "/listBgm/1/track", "music_spooky.ogg"); }, "/listBgm/1/track",
         "no sound file"},
        {[](json& j) { Set(j, "/listBgm/0/track", "../sounds/music_main.ogg"); }, "/listBgm/0/track",
         "may not leave"},
        // Music: both tracks, with names of their own.
        {[](json& j) { j["listBgm"].erase(1); }, "/listBgm", "Halloween music, found 1"},
        {[](json& j) { Set(j, "/listBgm/1/name", "main"); }, "/listBgm/1/name", "name of its own"},
        {[](json& j) { Set(j, "/listBgm/0/name", ""); }, "/listBgm/0/name", "empty"},
        {[](json& j) { j.erase("listBgm"); }, "/listBgm", "is missing"},
        // Shapes and numbers.
        {[](json& j) { Set(j, "/listSfx", "button.ogg"); }, "/listSfx", "must be a list"},
        {[](json& j) { Set(j, "/listSfx/0", "button.ogg"); }, "/listSfx/0", "must be a JSON object"},
        {[](json& j) { Set(j, "/volumeBgm", 1.5); }, "/volumeBgm", "from 0 to 1, got 1.5"},
        {[](json& j) { Set(j, "/volumeSfx", -0.1); }, "/volumeSfx", "from 0 to 1"},
        {[](json& j) { Set(j, "/volumeSfx", "loud"); }, "/volumeSfx", "must be a number"},
        {[](json& j) { j.erase("volumeBgm"); }, "/volumeBgm", "is missing"},
    };
    DataCopy data;
    // Read before the first write, so that each case starts from the unbroken table and no fault
    // carries over to the next. Sharing one DataCopy works because audio.json is the only file the
    // cases change, and it is rewritten whole each time.
    const json shipped = data.Read("audio.json");
    for (const BrokenTable& c : cases) {
        json broken = shipped;
        c.edit(broken);
        data.Write("audio.json", broken);
        try {
            ConfigManager::Load(data.Root());
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.reported << ": no error";
        } catch (const ConfigError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("config/audio.json"), std::string::npos) << message;
            EXPECT_EQ(error.Pointer(), c.reported) << message;
            EXPECT_NE(message.find(c.words), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << "one line: " << message;
        }
    }
}

}  // namespace
}  // namespace sinkhole
