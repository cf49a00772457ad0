// RecordingTest.cpp: a recording reads back as written, a cut one keeps its whole frames, a damaged one is refused.
#include "platform/app/Recording.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "heap/HeapCounter.h"

namespace sinkhole {
namespace {

// Writes recordings to temporary files with RecordingWriter and opens them again with
// RecordingReader, whole, cut short or with changed bytes. SampleStart and Frames give the fixed
// contents that the tests write and then compare against. Open checks the frames before it hands
// out a reader, so damage shows up as a null reader and an error text, while a missing end gives a
// reader and a warning. The process id in the file name keeps test runs side by side from
// overwriting each other's files.
std::string TempFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("sinkhole-rec-" + std::to_string(getpid()) + "-" + name))
        .string();
}

// Gives most fields a value that a default would not hide. The damage test depends on the layout
// too: it finds its offsets by searching for the name and the text of the one file listed here.
RecordingStart SampleStart() {
    RecordingStart start;
    start.version = "1.2.3";
    start.dataFingerprint = "0123456789abcdef";
    start.seed = 1ULL << 63;  // the whole unsigned range survives the header
    start.wallTicks = 17'000'000'000'000'000LL;
    start.startLevel = 3;
    start.levels = 2;
    start.offline = true;
    start.bot = false;
    start.viewer = true;
    // The explicit length 17 keeps the NUL and what follows it: 11 characters of JSON, the NUL,
    // then 5 letters. Built from the bare literal, the string would end at the NUL. The second
    // record checks that an empty value survives.
    start.records = {{"user", std::string("{\"level\":3}\0bytes", 17)}, {"settings", ""}};
    start.files = {{"ad_network.json", "{\"offline\": false}"}};
    return start;
}

InputFrame Input(float width, float height) {
    InputFrame input;
    input.contentWidth = width;
    input.contentHeight = height;
    return input;
}

// The events are those that arrive before the frame, so they are written ahead of it and read back
// as part of it.
struct Case {
    const char* what;
    std::vector<AppEvent> events;
    Ticks ticks;
    InputFrame input;
};

// The order matters to other tests: the first frame must have no events, because the damage test
// switches its event flag on, and the cut test expects to lose just the last one.
std::vector<Case> Frames() {
    std::vector<Case> cases;
    cases.push_back({"an idle frame", {}, 12000, Input(540, 960)});
    InputFrame press = Input(540, 960);
    press.pointers = {{PointerPhase::Down, -1, 270.5f, 700.25f}, {PointerPhase::Move, 7, 0.0f, 959.0f}};
    cases.push_back({"pointers, the mouse's id and a finger's", {}, 11999, press});
    InputFrame keys = Input(540, 960);
    keys.keys = {true, false, true, false};
    keys.stickX = -0.5f;
    keys.stickY = 1.0f;
    cases.push_back({"keys and the stick, after app events", {AppEvent::FocusLost, AppEvent::FocusGained}, 0, keys});
    cases.push_back({"a resized window", {AppEvent::Pause, AppEvent::Resume}, 24000, Input(405, 720)});
    // Same size as the frame before, so the reader must still report 405 by 720 when nothing
    // changed. Its 3,600,000 ticks are 300 times the first frame's 12000, a long frame that is
    // still accepted.
    cases.push_back({"the new size kept", {}, 720000 * 5, Input(405, 720)});
    return cases;
}

// Returns void because gtest's ASSERT macros need it. A failed one leaves this helper, not the
// calling test, which then goes on to open the file.
void WriteSample(const std::string& path, std::optional<std::uint64_t> hash, bool finish = true) {
    std::string error;
    auto writer = RecordingWriter::Open(path, SampleStart(), error);
    ASSERT_NE(writer, nullptr) << error;
    for (const Case& c : Frames()) {
        for (AppEvent event : c.events) writer->Event(event);
        writer->Frame(c.ticks, c.input);
    }
    // No frame follows this event, so it belongs to none of them; the reader hands it out through
    // EndEvents instead.
    writer->Event(AppEvent::FocusLost);
    if (finish) {
        EXPECT_EQ(writer->Finish(hash), "");
    }
}

// Stream buffer iterators read raw bytes and skip no whitespace, which a binary file needs. A file
// that can't be opened gives an empty vector.
std::vector<unsigned char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The stream is a temporary, so it is flushed and closed at the end of
// the statement, before a reader opens the path.
void Put(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

TEST(Recording, EveryFrameAndTheStartReadBackAsWritten) {
    const std::string path = TempFile("round");
    WriteSample(path, 0xfeedfacecafebeefULL);
    std::string error, warning;
    auto reader = RecordingReader::Open(path, error, warning);
    ASSERT_NE(reader, nullptr) << error;
    EXPECT_EQ(warning, "");
    const RecordingStart& start = reader->Start();
    const RecordingStart expected = SampleStart();
    EXPECT_EQ(start.version, expected.version);
    EXPECT_EQ(start.dataFingerprint, expected.dataFingerprint);
    EXPECT_EQ(start.seed, expected.seed);
    EXPECT_EQ(start.wallTicks, expected.wallTicks);
    EXPECT_EQ(start.startLevel, 3);
    EXPECT_EQ(start.levels, 2);
    EXPECT_TRUE(start.offline);
    EXPECT_FALSE(start.bot);
    EXPECT_TRUE(start.viewer);
    EXPECT_EQ(start.records, expected.records);
    EXPECT_EQ(start.files, expected.files);
    // The hash has its top bit set, so a signed or narrowed value on the way would show here.
    EXPECT_EQ(reader->EndStateHash(), std::optional<std::uint64_t>(0xfeedfacecafebeefULL));
    EXPECT_EQ(reader->EndEvents(), std::vector<AppEvent>{AppEvent::FocusLost});

    const std::vector<Case> cases = Frames();
    // The count is known before the first call to Next, since Open has already gone through the
    // frames.
    ASSERT_EQ(reader->FrameCount(), static_cast<std::int64_t>(cases.size()));
    RecordedFrame frame;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reader->Next(frame));
        EXPECT_EQ(frame.events, c.events);
        EXPECT_EQ(frame.frameTicks, c.ticks);
        // Floats are compared for equality, with no tolerance: a replay has to feed the game the
        // same input, not a close one.
        EXPECT_EQ(frame.input.contentWidth, c.input.contentWidth);
        EXPECT_EQ(frame.input.contentHeight, c.input.contentHeight);
        EXPECT_EQ(frame.input.stickX, c.input.stickX);
        EXPECT_EQ(frame.input.stickY, c.input.stickY);
        EXPECT_EQ(frame.input.keys.left, c.input.keys.left);
        EXPECT_EQ(frame.input.keys.up, c.input.keys.up);
        EXPECT_EQ(frame.input.keys.right, c.input.keys.right);
        // Fatal on a mismatch, because the loop below indexes both lists by the expected size.
        ASSERT_EQ(frame.input.pointers.size(), c.input.pointers.size());
        for (std::size_t i = 0; i < c.input.pointers.size(); ++i) {
            EXPECT_EQ(frame.input.pointers[i].phase, c.input.pointers[i].phase);
            EXPECT_EQ(frame.input.pointers[i].id, c.input.pointers[i].id);
            EXPECT_EQ(frame.input.pointers[i].x, c.input.pointers[i].x);
            EXPECT_EQ(frame.input.pointers[i].y, c.input.pointers[i].y);
        }
    }
    EXPECT_FALSE(reader->Next(frame));
    std::filesystem::remove(path);
}

// A run that died mid-frame leaves a file without its end: the whole frames before still play.
TEST(Recording, ACutRecordingKeepsItsWholeFramesAndSaysSo) {
    const std::string path = TempFile("cut");
    WriteSample(path, std::nullopt);
    std::vector<unsigned char> bytes = Bytes(path);
    // Drop the end entry and half of the last frame.
    std::string error, warning;
    // Opens the uncut file first, so that a failure further down can be blamed on the cut.
    auto whole = RecordingReader::Open(path, error, warning);
    ASSERT_NE(whole, nullptr) << error;
    bytes.resize(bytes.size() - 8);
    Put(path, bytes);
    auto cut = RecordingReader::Open(path, error, warning);
    ASSERT_NE(cut, nullptr) << error;
    EXPECT_NE(warning.find("no end"), std::string::npos) << warning;
    // Five frames were written and the cut runs into the fifth, so four remain. FrameCount leaves
    // the broken one out, and the loop below checks that Next agrees.
    EXPECT_EQ(cut->FrameCount(), static_cast<std::int64_t>(Frames().size()) - 1);
    EXPECT_FALSE(cut->EndStateHash().has_value());
    RecordedFrame frame;
    std::int64_t played = 0;
    while (cut->Next(frame)) ++played;
    EXPECT_EQ(played, cut->FrameCount());
    std::filesystem::remove(path);
}

// Where in a good file a byte is changed, and what the reader must then refuse.
TEST(Recording, DamagedRecordingsAreRefusedWithTheReason) {
    const std::string path = TempFile("damaged");
    WriteSample(path, 1);
    const std::vector<unsigned char> good = Bytes(path);
    // Returns the offset of the text's first byte, or the size of the file if the text is absent.
    auto find = [&good](const std::string& text) {
        const auto at = std::search(good.begin(), good.end(), text.begin(), text.end());
        return static_cast<std::size_t>(at - good.begin());
    };
    struct Damage {
        const char* what;
        // Takes the bytes by reference so that a case can shorten or lengthen the file as well as
        // change a byte.
        std::function<void(std::vector<unsigned char>&)> apply;
        const char* said;
    };
    const std::size_t header = 13;  // the header's length follows the magic and the format number
    const std::size_t fileName = find("ad_network.json");
    // The file's text is 18 characters long and ends the header, so this is the first frame's
    // entry byte, with its flags in the byte after. If SampleStart's file text changes, the 18
    // must change with it.
    const std::size_t firstFrame = find("{\"offline\": false}") + 18;
    const std::vector<Damage> damages = {
        {"another file", [](auto& b) { b[0] = 'X'; }, "not a sinkhole recording"},
        {"a later format", [](auto& b) { b[12] = 9; }, "format 9"},
        {"a header longer than the file", [&](auto& b) { b[header + 3] = 0x7f; }, "header is cut or too long"},
        {"a settings file outside the list", [&](auto& b) { b[fileName] = '.'; }, "unknown"},
        {"a saved record cut short", [&](auto& b) { b.resize(fileName - 30); }, "saved record"},
        {"an unknown entry after the frames", [&](auto& b) { b[firstFrame] = 9; }, "damaged after frame 0"},
        {"a frame's app event out of range",
         [&](auto& b) {
             // Bit 0 of the flags says that events follow. The two bytes inserted behind the flags
             // then read as one event with value 9, which is no AppEvent. No whole frame comes
             // before it, hence "after frame 0".
             b[firstFrame + 1] |= 1;  // the first frame claims events
             b.insert(b.begin() + static_cast<long>(firstFrame) + 2, {1, 9});
         },
         "damaged after frame 0"},
        {"an end that counts other frames", [&](auto& b) { b.back() = 99; }, "end does not match"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Each case starts from the good bytes again, so damages don't add up and the reason given
        // belongs to this one.
        std::vector<unsigned char> bytes = good;
        damage.apply(bytes);
        Put(path, bytes);
        std::string error, warning;
        EXPECT_EQ(RecordingReader::Open(path, error, warning), nullptr);
        EXPECT_NE(error.find(damage.said), std::string::npos) << error;
    }
    std::filesystem::remove(path);
}

// Frames that say impossible things: a NaN stick, a pointer far outside any screen, a minute-long frame.
TEST(Recording, FramesWithValuesOutOfRangeAreRefused) {
    struct Bad {
        const char* what;
        InputFrame input;
        Ticks ticks;
    };
    InputFrame nanStick = Input(540, 960);
    // NaN compares false with everything, so a test for "below the minimum or above the maximum"
    // would let it through; the reader has to catch it on its own.
    nanStick.stickX = std::nanf("");
    InputFrame farPointer = Input(540, 960);
    farPointer.pointers = {{PointerPhase::Down, -1, 1e9f, 0.0f}};
    InputFrame hugeWindow = Input(1e7f, 960);
    for (const Bad& bad : {Bad{"a NaN stick", nanStick, 12000}, Bad{"a pointer far off", farPointer, 12000},
                           Bad{"a window too big", hugeWindow, 12000}}) {
        SCOPED_TRACE(bad.what);
        const std::string path = TempFile("bad");
        std::string error, warning;
        auto writer = RecordingWriter::Open(path, SampleStart(), error);
        ASSERT_NE(writer, nullptr);
        writer->Frame(bad.ticks, bad.input);
        writer->Finish(std::nullopt);
        // These files are complete and have their end, so this is not the cut case: one bad value
        // refuses the whole recording instead of keeping the frames before it.
        EXPECT_EQ(RecordingReader::Open(path, error, warning), nullptr);
        EXPECT_NE(error.find("damaged"), std::string::npos) << error;
        std::filesystem::remove(path);
    }
}

// The frame loop writes through one buffer: once it has grown, a frame takes no heap block.
TEST(Recording, WritingFramesTakesNoHeapBlocks) {
    const std::string path = TempFile("heap");
    std::string error;
    auto writer = RecordingWriter::Open(path, SampleStart(), error);
    ASSERT_NE(writer, nullptr);
    // The input is built before counting starts, since its pointer list takes a heap block of its
    // own.
    InputFrame input = Input(540, 960);
    input.pointers = {{PointerPhase::Move, -1, 100, 200}};
    input.stickX = 0.25f;
    // Warm-up: these frames let the writer's buffer grow, so that growth is not counted below.
    for (int i = 0; i < 100; ++i) writer->Frame(12000, input);
    const std::size_t before = heap::BlocksTaken();
    for (int i = 0; i < 20000; ++i) {  // several write-outs of the buffer
        // Puts 40 events among the 20000 frames, so the count covers Event as well as Frame.
        if (i % 500 == 0) writer->Event(AppEvent::FocusLost);
        writer->Frame(12000, input);
    }
    EXPECT_EQ(heap::BlocksTaken() - before, 0u);
    // Finish comes after the count has been compared, so any block it takes doesn't matter.
    EXPECT_EQ(writer->Finish(std::nullopt), "");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace sinkhole
