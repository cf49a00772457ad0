// LevelPlay.cpp: the autopilot's play of one shipped level, watched frame by frame, and two plays compared.
#include "levelplay/LevelPlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "base/data/DateTime.h"
#include "bot/Autopilot.h"
#include "game/GameManager.h"
#include "game/RuntimeData.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/EndgameObstacleBehavior.h"
#include "gameplay/MobController.h"
#include "gameplay/hole/HoleBehavior.h"
#include "level/BonusLevelMapController.h"
#include "level/LevelLoader.h"
#include "level/LevelManager.h"
#include "level/MapFlow.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/Ticks.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "play/GameApp.h"
#include "play/LevelHole.h"

namespace sinkhole::levelplay {
namespace {

// The wall clock both plays read: a fixed instant plus the game's real time, so nothing of the day the
// run is made on (offline rewards, the seasonal event's window) enters play.
constexpr std::int64_t kStartUnixSeconds = 1'767'225'600;  // 2026-01-01T00:00:00Z

// Follows the level in play: when the hole starts and stops playing, what lands in the holder and the
// end-of-level props that were swallowed, and money as the screen shows it.
class Watcher {
public:
    // With bonusAfter true, a bonus level that directly follows the first level is recorded as
    // well; otherwise one level is enough.
    explicit Watcher(bool bonusAfter) : bonusAfter_(bonusAfter) {}

    // Call once after each frame. It compares the frame with the one before, in a fixed order:
    // money, swallowed props, the end of play, then the start of play. Money and props seen in a
    // frame are therefore credited to the current level before Begin can close it.
    void Observe(GameApp& game) {
        if (done_) return;
        const GameManager* manager = game.Manager();
        if (manager != nullptr && manager->RuntimeData) {
            const double money = manager->RuntimeData->Money.Value();
            // Only rises are added up, so spending does not reduce the earnings: readings of 100,
            // 150, 30 and 50 give 50 + 20 = 70. The first reading only sets the baseline, which
            // keeps the opening balance out.
            if (seenMoney_ && money > money_) earned_ += money - money_;
            money_ = money;
            seenMoney_ = true;
        }
        // What fell in this frame first: the last end-of-level prop ends the level as it falls.
        const LevelHole* hole = game.Hole();
        if (current_ != nullptr && !ended_) Scan(game, hole);
        const bool playing =
            hole != nullptr && hole->Parts().behavior != nullptr && hole->Parts().behavior->IsPlaying();
        const double now = game.GetWorld().Clock().Time();
        // Play has just stopped. The time is fixed here, but current_ stays set, so money paid
        // between this point and the next level's start still counts for this level.
        if (!playing && playing_ && current_ != nullptr && !ended_) {
            current_->seconds = now - start_;
            ended_ = true;
        }
        if (playing && !playing_) Begin(game, now);
        playing_ = playing;
    }

    // The levels asked for were played and the one after them began.
    bool Done() const { return done_; }
    // When the level in play began, in game seconds.
    double Start() const { return start_; }

    // The levels begun; the last one closed as it stands.
    std::vector<LevelOutcome> Outcomes() {
        // A level still open is marked unfinished even if its play ended, because no next level
        // was seen to begin. Once Done() is true nothing is open and this call has no effect.
        Close(false);
        return outcomes_;
    }

private:
    // Collects names from two places: the objects in the hole's holder and the end-of-level props
    // that report themselves collected. Names go into a set, so two props with the same name count
    // as one.
    void Scan(GameApp& game, const LevelHole* hole) {
        if (hole != nullptr && hole->Parts().holder != nullptr) {
            for (const Ref<GameObject>& held : hole->Parts().holder->ConsumedObstacles) {
                const GameObject* object = held.Get();
                // The holder is read again each frame; seen_ keeps an object already noted from
                // being named again.
                if (object != nullptr && seen_.insert(object).second) names_.insert(object->Name());
            }
        }
        const LevelManager* level = game.Level();
        const MapFlow* main = level != nullptr ? level->Loader().MainMap() : nullptr;
        if (main == nullptr) return;
        if (const GameObject* group = main->EndgameGroup()) {
            for (const Transform* child : group->GetTransform().Children()) {
                const auto* prop = child->Object().GetComponent<EndgameObstacleBehavior>();
                if (prop != nullptr && prop->IsCollected()) names_.insert(child->Object().Name());
            }
        }
        // Only a bonus level's map has a mob controller. Taking the maximum means a later, lower
        // reading cannot reduce the count.
        if (const auto* bonus = dynamic_cast<const BonusLevelMapController*>(main);
            bonus != nullptr && bonus->mobController != nullptr)
            current_->creatures = std::max(current_->creatures, bonus->mobController->Swallowed());
    }

    // What was swallowed and the money since the level began.
    void Close(bool finished) {
        // No level is open when the first one begins, so Begin can call this without checking.
        if (current_ == nullptr) return;
        // The set is ordered, so the list comes out sorted and free of duplicates, as the
        // set_difference calls in Compare need.
        current_->swallowed.assign(names_.begin(), names_.end());
        current_->money = earned_ - earnedAtStart_;
        // Needs both a next level, which the caller vouches for, and an end of play that was
        // observed.
        current_->finished = finished && ended_;
        current_ = nullptr;
    }

    // Runs when the hole starts playing. It closes the level before, then records the new one or
    // sets done_. With bonusAfter_ set, a level, its bonus level and another level give two
    // outcomes, and the third start ends the watch.
    void Begin(GameApp& game, double now) {
        const bool bonus = game.Level() != nullptr && game.Level()->IsBonusLevel();
        Close(true);
        // The first level, and the bonus level after it when asked for.
        const bool wanted = outcomes_.empty() || (outcomes_.size() == 1 && bonusAfter_ && bonus);
        if (!wanted) {
            done_ = true;
            return;
        }
        // current_ points into this vector, and growing the vector may move its elements. Close
        // has already cleared the pointer, so it is taken afresh after the new entry is added.
        outcomes_.emplace_back();
        current_ = &outcomes_.back();
        const GameManager* manager = game.Manager();
        current_->level = manager != nullptr && manager->data ? manager->data->User.Level : 0;
        current_->bonus = bonus;
        start_ = now;
        // earned_ runs on across levels; a level's money is the difference from this mark.
        earnedAtStart_ = earned_;
        ended_ = false;
        seen_.clear();
        names_.clear();
    }

    bool bonusAfter_ = true;
    bool done_ = false;
    std::vector<LevelOutcome> outcomes_;
    LevelOutcome* current_ = nullptr;
    bool playing_ = false;
    bool ended_ = false;
    double start_ = 0;
    bool seenMoney_ = false;
    double money_ = 0;
    double earned_ = 0;
    double earnedAtStart_ = 0;
    std::set<const GameObject*> seen_;
    std::set<std::string> names_;
};

}  // namespace

// Builds a complete game without rendering and steps it in frames of 1/60 s until the watcher is
// done or time runs out. One seed feeds both the autopilot and the game.
std::vector<LevelOutcome> Play(const PlayOptions& options) {
    Autopilot bot(options.seed);
    // The clock callback has to exist before the game it reads, so it captures this pointer by
    // reference and counts real time as 0 until the pointer is set. This variable and bot are
    // declared before the game so that they outlive the callbacks it holds.
    GameApp* running = nullptr;
    GameAppSetup setup;
    setup.assetsDir =
        options.assets.empty() ? std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data" : options.assets;
    setup.render = false;
    setup.seed = options.seed;
    setup.startLevel = options.level;
    setup.autopilot = [&bot](GameApp& app, InputFrame& frame) { bot.Drive(app, frame); };
    setup.adViewer = true;  // the autopilot closes ads as a player would
    setup.now = [&running] {
        const double real = running != nullptr ? running->GetWorld().Clock().RealTimeSinceStart() : 0.0;
        return DateTime{kStartUnixSeconds * DateTime::kTicksPerSecond +
                        static_cast<std::int64_t>(std::llround(real * DateTime::kTicksPerSecond))};
    };
    auto game = std::make_unique<GameApp>(std::move(setup));
    running = game.get();
    // Dormancy and entry order are settled before the loop runs its first frame.
    physics::PhysicsWorld& physics = PhysicsOf(game->GetWorld())->Physics();
    if (!options.dormancy) physics.SetDormancy(false);
    physics.ShuffleEntryOrder(options.entryShuffle);
    FrameLoop loop(*game);
    InputFrame input;
    Watcher watcher(options.bonusAfter);
    const Ticks frame = SecondsToTicks(1.0 / 60.0);
    // The limit counts from the start of the level in play, so each level gets its own allowance:
    // with 900 s, a bonus level that began at 300 s may run until 1200 s. Before the first level
    // begins, Start() is 0.
    while (!watcher.Done() && game->GetWorld().Clock().Time() - watcher.Start() <= options.maxSeconds) {
        loop.RunFrame(frame, input);
        watcher.Observe(*game);
    }
    return watcher.Outcomes();
}

// Props, creatures and finish must match exactly; only money and time have slack, limits included.
// With the default 0.05, 104 s against 100 s passes and 106 s does not.
bool Gap::Within(const Tolerance& tolerance) const {
    return onlyOn.empty() && onlyOff.empty() && !creaturesDiffer && !finishDiffers &&
           money <= tolerance.money && seconds <= tolerance.seconds;
}

// Covers props, creatures and the finish, joined by "; ". The money and time gaps are left to
// their own fields.
std::string Gap::Describe() const {
    std::string text;
    auto list = [&text](const char* what, const std::vector<std::string>& names) {
        if (names.empty()) return;
        text += text.empty() ? "" : "; ";
        text += what;
        for (std::size_t i = 0; i < names.size(); ++i) text += (i == 0 ? " " : ", ") + names[i];
    };
    list("swallowed with dormancy on only:", onlyOn);
    list("swallowed with dormancy off only:", onlyOff);
    if (creaturesDiffer) text += text.empty() ? "creatures differ" : "; creatures differ";
    if (finishDiffers) text += text.empty() ? "one play did not finish" : "; one play did not finish";
    return text.empty() ? "same props" : text;
}

namespace {

// The second value is the base: 110 against 100 gives 0.1. Equal values, two zeros included, give
// 0, and the small floor avoids dividing by zero, so any gain against 0 shows as a huge gap.
double RelativeGap(double on, double off) {
    const double base = std::max(std::abs(off), 1e-9);
    return on == off ? 0.0 : std::abs(on - off) / base;
}

}  // namespace

Gap Compare(const LevelOutcome& on, const LevelOutcome& off) {
    Gap gap;
    // Both lists must be sorted. With A and B on one side and B and C on the other, onlyOn gets A
    // and onlyOff gets C.
    std::set_difference(on.swallowed.begin(), on.swallowed.end(), off.swallowed.begin(), off.swallowed.end(),
                        std::back_inserter(gap.onlyOn));
    std::set_difference(off.swallowed.begin(), off.swallowed.end(), on.swallowed.begin(), on.swallowed.end(),
                        std::back_inserter(gap.onlyOff));
    gap.money = RelativeGap(on.money, off.money);
    gap.seconds = RelativeGap(on.seconds, off.seconds);
    gap.creaturesDiffer = on.creatures != off.creatures;
    gap.finishDiffers = on.finished != off.finished;
    return gap;
}

// The three plays share one options object, and each change carries over: the control also runs
// with dormancy off, so it differs from the second play in entry order alone.
PlayedWithControl PlayWithControl(int level, std::uint64_t seed) {
    constexpr std::uint64_t kEntryShuffle = 0x5eed;
    PlayOptions options;
    options.level = level;
    options.seed = seed;
    PlayedWithControl played;
    played.on = Play(options);
    options.dormancy = false;
    played.off = Play(options);
    // An entryShuffle of zero means no shuffle; the added constant gives seed 0 a real one too.
    options.entryShuffle = kEntryShuffle + seed;
    played.control = Play(options);
    return played;
}

// A pair that did not finish still adds its gaps, besides raising the unfinished count.
void Drift::Add(const Gap& gap, bool bothFinished) {
    ++plays;
    money += gap.money;
    seconds += gap.seconds;
    props += gap.PropsDiffering();
    unfinished += bothFinished ? 0 : 1;
}

// No plays at all counts as a failure. A control mean of 0.02 for money allows 1.5 * 0.02 + 0.01 =
// 0.04, and 33 differing props allow 33 + 16 + 3 = 52, the half being rounded down.
bool WithinControl(const Drift& dormancy, const Drift& control) {
    return dormancy.plays > 0 && dormancy.unfinished == 0 && control.unfinished == 0 &&
           dormancy.MeanMoney() <= 1.5 * control.MeanMoney() + 0.01 &&
           dormancy.MeanSeconds() <= 1.5 * control.MeanSeconds() + 0.02 &&
           dormancy.props <= control.props + control.props / 2 + 3;
}

// In each pair of figures dormancy comes first and the control second; the play count is
// dormancy's. The unfinished note adds both sides together and appears only when the sum is above
// zero.
std::string DescribeDrift(const Drift& dormancy, const Drift& control) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "money %.2f / %.2f %%, time %.2f / %.2f %% (means), props differing %d / %d over %d plays",
                  dormancy.MeanMoney() * 100, control.MeanMoney() * 100, dormancy.MeanSeconds() * 100,
                  control.MeanSeconds() * 100, dormancy.props, control.props, dormancy.plays);
    std::string out = text;
    if (dormancy.unfinished + control.unfinished > 0)
        out += "; " + std::to_string(dormancy.unfinished + control.unfinished) + " pair(s) not finished";
    return out;
}

}  // namespace sinkhole::levelplay
