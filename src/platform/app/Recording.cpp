// Recording.cpp: the recording's bytes: a checked start (header, saved records, settings files), then frames.
//
// Layout, little-endian: the magic and a format number; the header as JSON; the saved records and the
// settings files, each a length-prefixed name and content; then one tagged entry per frame (flags, the
// frame's app events, content size when it changed, stick, pointers, frame ticks) and a tagged end.
#include "platform/app/Recording.h"

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

namespace sinkhole {
namespace {

constexpr char kMagic[] = "SINKHOLE-RUN";  // twelve bytes, then the format number
// Leaves out the closing NUL: sizeof gives 13, the file holds 12.
constexpr std::size_t kMagicBytes = sizeof kMagic - 1;
constexpr unsigned char kFormat = 1;
constexpr unsigned char kTagFrame = 1;
constexpr unsigned char kTagEnd = 2;
// 65536 bytes: the writer's buffer goes to the file once it has grown this far, so an ordinary
// frame costs no file access.
constexpr std::size_t kWriteOutBytes = 64 << 10;

// The eight flags fill the single byte that PutU8 writes, so a ninth would be cut off. The low
// four announce optional parts, which follow in this order; the high four are the key states
// themselves. Changing a bit changes the meaning of existing recordings.
enum FrameFlags : unsigned char {
    kHasEvents = 1 << 0,
    kHasContentSize = 1 << 1,
    kHasStick = 1 << 2,
    kHasPointers = 1 << 3,
    kKeyLeft = 1 << 4,
    kKeyRight = 1 << 5,
    kKeyUp = 1 << 6,
    kKeyDown = 1 << 7,
};

void PutU8(std::vector<unsigned char>& out, unsigned value) { out.push_back(static_cast<unsigned char>(value)); }

// Shifting fixes the byte order whatever the machine's own is: 0x01020304 is stored as 04 03 02
// 01.
void PutU32(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void PutU64(std::vector<unsigned char>& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// Seven bits per byte, lowest first, with the top bit set while more follow: 300 becomes AC 02,
// and values below 128 take one byte.
void PutVarint(std::vector<unsigned char>& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<unsigned char>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<unsigned char>(value));
}

// Stores the bit pattern, so replay gets back exactly the value that was recorded, without
// rounding.
void PutFloat(std::vector<unsigned char>& out, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    PutU32(out, bits);
}

// The length goes first, so the content may hold NUL bytes or line breaks.
void PutBytes(std::vector<unsigned char>& out, const std::string& text) {
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// Interleaves negative and positive numbers so that small ones of either sign make short varints:
// 0, -1, 1, -2 become 0, 1, 2, 3.
std::uint64_t ZigZag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

// The low bit carries the sign: 3 gives 1 ^ -1 = -2, and 2 gives 1 ^ 0 = 1.
std::int64_t UnZigZag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

// Reads from the recording's bytes; every read checks what is left, the first failure sticks.
class Cursor {
public:
    // Keeps a reference, so the vector must outlive the cursor.
    Cursor(const std::vector<unsigned char>& bytes, std::size_t at) : bytes_(bytes), at_(at) {}
    bool Ok() const { return ok_; }
    std::size_t At() const { return at_; }
    bool AtEnd() const { return at_ >= bytes_.size(); }

    // Checks only; the caller moves at_. Since at_ moves only after a successful check, it never
    // passes the end, so the subtraction cannot wrap, while at_ + count could with a huge count.
    bool Take(std::size_t count) {
        if (!ok_ || bytes_.size() - at_ < count) return ok_ = false;
        return true;
    }
    // A failed read returns 0 and leaves ok_ false, so callers can do several reads in a row and
    // check Ok() once.
    unsigned U8() {
        if (!Take(1)) return 0;
        return bytes_[at_++];
    }
    std::uint32_t U32() {
        if (!Take(4)) return 0;
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes_[at_++]) << (8 * i);
        return value;
    }
    std::uint64_t U64() {
        if (!Take(8)) return 0;
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(bytes_[at_++]) << (8 * i);
        return value;
    }
    std::uint64_t Varint() {
        std::uint64_t value = 0;
        // Shifts run from 0 to 63, which allows ten bytes, enough for 64 bits. If the tenth still
        // announces another byte, the number is refused instead of being read on without end.
        for (int shift = 0; shift < 64; shift += 7) {
            const unsigned byte = U8();
            if (!ok_) return 0;
            value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0) return value;
        }
        ok_ = false;
        return 0;
    }
    float Float() {
        const std::uint32_t bits = U32();
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // A length-prefixed string of at most `limit` bytes.
    bool Bytes(std::uint32_t limit, std::string& out) {
        const std::uint32_t size = U32();
        // The size is held against both the limit and the bytes left before anything is copied, so
        // a damaged length cannot cause a huge allocation.
        if (!ok_ || size > limit || !Take(size)) return ok_ = false;
        out.assign(reinterpret_cast<const char*>(bytes_.data() + at_), size);
        at_ += size;
        return true;
    }

private:
    const std::vector<unsigned char>& bytes_;
    std::size_t at_;
    bool ok_ = true;
};

bool ValidEvent(unsigned code) {
    return code <= static_cast<unsigned>(AppEvent::Resume);  // Quit is the quit path's, never recorded
}

// Appends to the list without clearing it. Frames and the end entry share this form: a count byte,
// then one byte per event holding the enum's numeric value, so renumbering AppEvent would change
// what old recordings mean.
bool ReadEvents(Cursor& in, std::vector<AppEvent>& events) {
    const unsigned count = in.U8();
    if (!in.Ok() || count > RecordingLimits::kMaxEventsPerFrame) return false;
    for (unsigned i = 0; i < count; ++i) {
        const unsigned code = in.U8();
        if (!in.Ok() || !ValidEvent(code)) return false;
        events.push_back(static_cast<AppEvent>(code));
    }
    return true;
}

// NaN and infinities fail as well as values beyond the limit on either side.
bool Finite(float value, float limit) { return std::isfinite(value) && std::fabs(value) <= limit; }

// One frame entry after its tag; false for a cut or damaged one.
bool ReadFrame(Cursor& in, RecordedFrame& frame, float& width, float& height) {
    // The frame object is reused from call to call, so the last frame's events and pointers must
    // go first.
    frame.events.clear();
    frame.input.pointers.clear();
    // The parts below are read in exactly the order RecordingWriter::Frame writes them; the two
    // must be changed together.
    const unsigned flags = in.U8();
    if (!in.Ok()) return false;
    if ((flags & kHasEvents) != 0 && !ReadEvents(in, frame.events)) return false;
    if ((flags & kHasContentSize) != 0) {
        // Written to the caller's variables, which carry the size on to later frames that have no
        // size of their own.
        width = in.Float();
        height = in.Float();
        if (!in.Ok() || !Finite(width, RecordingLimits::kMaxContentSize) ||
            !Finite(height, RecordingLimits::kMaxContentSize) || width < 0 || height < 0)
            return false;
    }
    frame.input.contentWidth = width;
    frame.input.contentHeight = height;
    // An absent stick part means a centred stick, not the previous position.
    frame.input.stickX = frame.input.stickY = 0;
    if ((flags & kHasStick) != 0) {
        frame.input.stickX = in.Float();
        frame.input.stickY = in.Float();
        if (!in.Ok() || !Finite(frame.input.stickX, 1.0f) || !Finite(frame.input.stickY, 1.0f)) return false;
    }
    if ((flags & kHasPointers) != 0) {
        const unsigned count = in.U8();
        if (!in.Ok()) return false;
        for (unsigned i = 0; i < count; ++i) {
            PointerEvent p;
            const unsigned phase = in.U8();
            p.id = UnZigZag(in.Varint());
            p.x = in.Float();
            p.y = in.Float();
            // One check covers the four reads above, as a failed cursor only returns zeros. The
            // phase is tested before the cast, so no value outside the enum reaches the game.
            if (!in.Ok() || phase > static_cast<unsigned>(PointerPhase::Up) ||
                !Finite(p.x, RecordingLimits::kMaxContentSize) || !Finite(p.y, RecordingLimits::kMaxContentSize))
                return false;
            p.phase = static_cast<PointerPhase>(phase);
            frame.input.pointers.push_back(p);
        }
    }
    frame.input.keys.left = (flags & kKeyLeft) != 0;
    frame.input.keys.right = (flags & kKeyRight) != 0;
    frame.input.keys.up = (flags & kKeyUp) != 0;
    frame.input.keys.down = (flags & kKeyDown) != 0;
    const std::uint64_t ticks = in.Varint();
    // When this or an earlier check fails while the cursor is still Ok, the bytes were there but a
    // value was out of range; RecordingReader::Open uses that to tell damage from a cut file.
    if (!in.Ok() || ticks > static_cast<std::uint64_t>(RecordingLimits::kMaxFrameTicks)) return false;
    frame.frameTicks = static_cast<Ticks>(ticks);
    return true;
}

// The header's scalars, each checked for its type and range.
std::string ReadHeader(const std::string& text, RecordingStart& start) {
    // With exceptions turned off, bad JSON yields a discarded value, which is not an object and so
    // ends in the error below.
    const nlohmann::json header = nlohmann::json::parse(text, nullptr, false);
    if (!header.is_object()) return "its header is not a JSON object";
    auto text_of = [&](const char* name, std::string& out) {
        const auto it = header.find(name);
        if (it == header.end() || !it->is_string() || it->get_ref<const std::string&>().size() > 256) return false;
        out = it->get<std::string>();
        return true;
    };
    auto whole = [&](const char* name, std::int64_t min, std::int64_t max, std::int64_t& out) {
        const auto it = header.find(name);
        if (it == header.end() || !it->is_number_integer()) return false;
        // An unsigned number too large for int64 turns negative here and then fails the minimum,
        // which is 0 in every call below.
        const std::int64_t value = it->get<std::int64_t>();
        if (value < min || value > max) return false;
        out = value;
        return true;
    };
    auto flag = [&](const char* name, bool& out) {
        const auto it = header.find(name);
        if (it == header.end() || !it->is_boolean()) return false;
        out = it->get<bool>();
        return true;
    };
    std::int64_t startLevel = 0, levels = 0;
    const auto seed = header.find("seed");
    // The seed uses the full unsigned 64-bit range, so it cannot go through whole(), which works
    // on signed numbers. A negative or fractional seed is refused.
    if (seed == header.end() || !seed->is_number_unsigned()) return "its header has no seed";
    start.seed = seed->get<std::uint64_t>();
    if (!text_of("version", start.version) || !text_of("data_fingerprint", start.dataFingerprint))
        return "its header lacks the version or the data fingerprint";
    if (!whole("wall_ticks", 0, std::int64_t{1} << 62, start.wallTicks)) return "its header has no start time";
    if (!whole("start_level", 0, 1000000, startLevel) || !whole("levels", 0, 1000000, levels))
        return "its header's levels are missing or out of range";
    if (!flag("offline", start.offline) || !flag("bot", start.bot) || !flag("viewer", start.viewer))
        return "its header lacks a setting (offline, bot, viewer)";
    // The range check up to 1000000 above makes the narrowing to int lossless.
    start.startLevel = static_cast<int>(startLevel);
    start.levels = static_cast<int>(levels);
    return {};
}

}  // namespace

const char* const kRecordedSettingsFiles[5] = {"ad_network.json", "store.json", "store_owned.json",
                                               "remote_config.json", "notifications.json"};

// Matches the whole name exactly, so an entry in a recording that carries a path or any other name
// is refused by RecordingReader::Open.
bool IsRecordedSettingsFile(const std::string& name) {
    for (const char* known : kRecordedSettingsFiles) {
        if (name == known) return true;
    }
    return false;
}

RecordingWriter::RecordingWriter(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {
    // WriteOut runs only after a frame is complete, so a frame that starts just under the
    // threshold has 4096 spare bytes before the buffer must grow.
    buffer_.reserve(kWriteOutBytes + 4096);
    events_.reserve(RecordingLimits::kMaxEventsPerFrame);
}

// Only closes the file. The end entry comes from Finish, so a writer destroyed without it leaves a
// recording that the reader treats as unfinished.
RecordingWriter::~RecordingWriter() {
    if (file_ != nullptr) std::fclose(file_);
}

std::unique_ptr<RecordingWriter> RecordingWriter::Open(const std::string& path, const RecordingStart& start,
                                                       std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = "cannot write the recording " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<RecordingWriter> writer(new RecordingWriter(file, path));
    std::vector<unsigned char>& out = writer->buffer_;
    out.insert(out.end(), kMagic, kMagic + kMagicBytes);
    PutU8(out, kFormat);
    // ReadHeader looks these names up and requires each of them, so a renamed or dropped one makes
    // new recordings unreadable.
    const nlohmann::json header = {
        {"version", start.version},     {"data_fingerprint", start.dataFingerprint},
        {"seed", start.seed},           {"wall_ticks", start.wallTicks},
        {"start_level", start.startLevel}, {"levels", start.levels},
        {"offline", start.offline},     {"bot", start.bot},
        {"viewer", start.viewer}};
    PutBytes(out, header.dump());
    PutU32(out, static_cast<std::uint32_t>(start.records.size()));
    for (const auto& [key, value] : start.records) {
        PutBytes(out, key);
        PutBytes(out, value);
    }
    PutU32(out, static_cast<std::uint32_t>(start.files.size()));
    for (const auto& [name, content] : start.files) {
        PutBytes(out, name);
        PutBytes(out, content);
    }
    // Sent to the file at once, so an unwritable disk shows up before the run starts rather than
    // at the first full buffer.
    writer->WriteOut();
    if (writer->failed_) {
        error = "cannot write the recording " + path;
        return nullptr;
    }
    return writer;
}

void RecordingWriter::Event(AppEvent event) {
    if (event == AppEvent::Quit) return;  // the quit path runs after the last frame in every run
    // Events wait here for the next Frame, or for Finish if no frame follows. Those beyond the
    // limit are dropped, because the reader refuses a longer list.
    if (static_cast<int>(events_.size()) < RecordingLimits::kMaxEventsPerFrame) events_.push_back(event);
}

void RecordingWriter::Frame(Ticks frameTicks, const InputFrame& input) {
    std::vector<unsigned char>& out = buffer_;
    // Compared with the size last written, not with a fixed one, so a steady window stores its
    // size once.
    const bool sizeChanged = input.contentWidth != contentWidth_ || input.contentHeight != contentHeight_;
    const bool stick = input.stickX != 0.0f || input.stickY != 0.0f;
    const std::size_t pointers =
        std::min<std::size_t>(input.pointers.size(), RecordingLimits::kMaxPointersPerFrame);
    unsigned flags = 0;
    if (!events_.empty()) flags |= kHasEvents;
    if (sizeChanged) flags |= kHasContentSize;
    if (stick) flags |= kHasStick;
    if (pointers > 0) flags |= kHasPointers;
    if (input.keys.left) flags |= kKeyLeft;
    if (input.keys.right) flags |= kKeyRight;
    if (input.keys.up) flags |= kKeyUp;
    if (input.keys.down) flags |= kKeyDown;
    // An idle frame is just tag, flags and ticks: with 166667 ticks that is 1 + 1 + 3 = 5 bytes.
    PutU8(out, kTagFrame);
    PutU8(out, flags);
    if (!events_.empty()) {
        PutU8(out, static_cast<unsigned>(events_.size()));
        for (AppEvent event : events_) PutU8(out, static_cast<unsigned>(event));
        // Cleared once written, or the same events would be replayed with the next frame too.
        events_.clear();
    }
    if (sizeChanged) {
        PutFloat(out, input.contentWidth);
        PutFloat(out, input.contentHeight);
        contentWidth_ = input.contentWidth;
        contentHeight_ = input.contentHeight;
    }
    if (stick) {
        PutFloat(out, input.stickX);
        PutFloat(out, input.stickY);
    }
    if (pointers > 0) {
        PutU8(out, static_cast<unsigned>(pointers));
        for (std::size_t i = 0; i < pointers; ++i) {
            const PointerEvent& p = input.pointers[i];
            PutU8(out, static_cast<unsigned>(p.phase));
            // Ids are signed, and a plain varint of -1 would take ten bytes; zigzag makes it one.
            PutVarint(out, ZigZag(p.id));
            PutFloat(out, p.x);
            PutFloat(out, p.y);
        }
    }
    // A negative duration becomes 0: cast as it is, it would turn into a huge number that
    // ReadFrame rejects.
    PutVarint(out, static_cast<std::uint64_t>(std::clamp<Ticks>(frameTicks, 0, RecordingLimits::kMaxFrameTicks)));
    ++frames_;
    if (out.size() >= kWriteOutBytes) WriteOut();
}

void RecordingWriter::WriteOut() {
    if (file_ == nullptr || buffer_.empty()) return;
    // Once a write has failed nothing more is written, as later blocks would follow a gap.
    // Flushing each time hands the block to the system, so it survives a crash of the game.
    if (!failed_ && (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size() ||
                     std::fflush(file_) != 0))
        failed_ = true;
    // Emptied even after a failure, so the buffer cannot grow without bound while the game plays
    // on; Finish reports the error.
    buffer_.clear();
}

std::string RecordingWriter::Finish(std::optional<std::uint64_t> stateHash) {
    // A second call finds the file closed and returns no error, so it adds no second end entry.
    if (file_ == nullptr) return {};
    PutU8(buffer_, kTagEnd);
    // Events that arrived after the last frame have no frame to travel with, so the end entry
    // takes them.
    PutU8(buffer_, static_cast<unsigned>(events_.size()));
    for (AppEvent event : events_) PutU8(buffer_, static_cast<unsigned>(event));
    events_.clear();
    PutU8(buffer_, stateHash ? 1 : 0);
    if (stateHash) PutU64(buffer_, *stateHash);
    // The reader compares this count with the frames it found, which reveals lost or extra ones.
    PutVarint(buffer_, static_cast<std::uint64_t>(frames_));
    WriteOut();
    // Closing can report a write error that earlier calls did not, so its result counts too.
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return failed_ ? "cannot write the recording " + path_ + " (is the disk full?)" : std::string();
}

std::unique_ptr<RecordingReader> RecordingReader::Open(const std::string& path, std::string& error,
                                                       std::string& warning) {
    const std::string name = "the recording " + path;
    std::error_code ec;
    // Folders, pipes and devices are turned away first, as their size says nothing about what a
    // read would deliver.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "cannot read " + name + ": not a regular file";
        return nullptr;
    }
    const auto size = std::filesystem::file_size(path, ec);
    // Checked before the read below, which takes the whole file into memory.
    if (ec || size > RecordingLimits::kMaxFileBytes) {
        error = "cannot read " + name + (ec ? ": " + ec.message() : std::string(": larger than 512 MB"));
        return nullptr;
    }
    std::unique_ptr<RecordingReader> reader(new RecordingReader());
    {
        std::ifstream in(path, std::ios::binary);
        reader->bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in && !in.eof()) {
            error = "cannot read " + name;
            return nullptr;
        }
    }
    const std::vector<unsigned char>& bytes = reader->bytes_;
    // The length is tested first, so that memcmp and the format byte read after it stay inside the
    // data.
    if (bytes.size() < kMagicBytes + 1 || std::memcmp(bytes.data(), kMagic, kMagicBytes) != 0) {
        error = name + " is not a sinkhole recording";
        return nullptr;
    }
    if (bytes[kMagicBytes] != kFormat) {
        error = name + " has recording format " + std::to_string(bytes[kMagicBytes]) + "; this game reads format " +
                std::to_string(kFormat);
        return nullptr;
    }
    Cursor in(bytes, kMagicBytes + 1);
    RecordingStart& start = reader->start_;
    std::string header;
    if (!in.Bytes(RecordingLimits::kMaxHeaderBytes, header)) {
        error = name + " is damaged: its header is cut or too long";
        return nullptr;
    }
    if (const std::string bad = ReadHeader(header, start); !bad.empty()) {
        error = name + " is damaged: " + bad;
        return nullptr;
    }
    // The count is limited before the loop, so a damaged one cannot make it run for billions of
    // rounds.
    const std::uint32_t records = in.U32();
    if (!in.Ok() || records > RecordingLimits::kMaxRecords) {
        error = name + " is damaged: bad count of saved records";
        return nullptr;
    }
    for (std::uint32_t i = 0; i < records; ++i) {
        std::string key, value;
        if (!in.Bytes(RecordingLimits::kMaxKeyBytes, key) || !in.Bytes(RecordingLimits::kMaxValueBytes, value)) {
            error = name + " is damaged: saved record " + std::to_string(i + 1) + " is cut or too long";
            return nullptr;
        }
        start.records.emplace_back(std::move(key), std::move(value));
    }
    const std::uint32_t files = in.U32();
    if (!in.Ok() || files > std::size(kRecordedSettingsFiles)) {
        error = name + " is damaged: bad count of settings files";
        return nullptr;
    }
    for (std::uint32_t i = 0; i < files; ++i) {
        std::string file, content;
        // The order matters, since each read moves the cursor: the name is read, then checked
        // against the known list, and only then is its content taken.
        if (!in.Bytes(64, file) || !IsRecordedSettingsFile(file) ||
            !in.Bytes(RecordingLimits::kMaxFileEntryBytes, content)) {
            error = name + " is damaged: settings file " + std::to_string(i + 1) + " is cut, too long or unknown";
            return nullptr;
        }
        start.files.emplace_back(std::move(file), std::move(content));
    }
    // Playback will start here. The check below moves only its own cursor, so at_ stays on the
    // first frame.
    reader->framesAt_ = reader->at_ = in.At();

    // Every frame is checked now, so that a damaged one stops the replay before it starts.
    RecordedFrame scratch;
    // Kept apart from the reader's own size, which must still have its starting value when Next
    // begins. These two only fill the scratch frame and do not affect what is accepted.
    float width = 540, height = 960;
    bool ended = false;
    bool damaged = false;  // a value out of its range, not a file cut short
    // The offset just behind the last complete frame, where an unfinished recording is cut off.
    std::size_t wholeUpTo = in.At();
    while (!in.AtEnd()) {
        const unsigned tag = in.U8();
        if (tag == kTagFrame) {
            if (!ReadFrame(in, scratch, width, height)) {
                // A cursor still Ok means a value was out of range, so the file is refused. A
                // cursor that failed is taken as a cut, and the frames before it can be played.
                damaged = in.Ok();
                break;
            }
            ++reader->frameCount_;
            wholeUpTo = in.At();
        } else if (tag == kTagEnd) {
            std::vector<AppEvent> events;
            if (!ReadEvents(in, events)) {
                damaged = in.Ok();
                break;
            }
            const unsigned hasHash = in.U8();
            // The hash is present only when the flag is 1; other nonzero flags are refused below.
            const std::uint64_t hash = hasHash == 1 ? in.U64() : 0;
            const std::uint64_t count = in.Varint();
            // The end must be the last thing in the file and agree on the frames: if 100 were read
            // and the count says 99, the recording is refused.
            if (!in.Ok() || hasHash > 1 || count != static_cast<std::uint64_t>(reader->frameCount_) || !in.AtEnd()) {
                error = name + " is damaged: its end does not match its frames";
                return nullptr;
            }
            reader->endEvents_ = std::move(events);
            if (hasHash == 1) reader->endHash_ = hash;
            ended = true;
        } else {
            // With an unknown tag there is no telling how long the entry is, so reading cannot go
            // on behind it.
            damaged = true;
            break;
        }
    }
    // Also reached when the data stops exactly between two frames: the loop then ends with neither
    // flag set, and this is a warning, not an error.
    if (!ended) {
        if (damaged) {
            error = name + " is damaged after frame " + std::to_string(reader->frameCount_);
            return nullptr;
        }
        warning = name + " has no end (the run did not finish cleanly): playing its " +
                  std::to_string(reader->frameCount_) + " whole frames";
        // Drops the partial entry at the tail, so the bytes end with the last frame counted.
        reader->bytes_.resize(wholeUpTo);
    }
    return reader;
}

bool RecordingReader::Next(RecordedFrame& frame) {
    if (played_ >= frameCount_) return false;
    // A fresh cursor per call, started at the saved offset. The size members go in by reference,
    // so a frame without a size gets the latest one: 800 x 600 in frame 1 still holds in frame 2
    // if that stores none.
    Cursor in(bytes_, at_);
    if (in.U8() != kTagFrame || !ReadFrame(in, frame, contentWidth_, contentHeight_)) return false;
    // The position moves on only after the whole frame was read.
    at_ = in.At();
    ++played_;
    return true;
}

}  // namespace sinkhole
