// NotificationTest.cpp: the come-back reminder through the device's local notifications in the whole game:
// its time, its id kept across restarts, replacement, the permission asked once and a refusal, and the
// banner for a reminder that fell due while the game was closed; and the cloud services' asynchronous start.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "base/data/Database.h"
#include "game/GameManager.h"
#include "platform/log/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/sdk/NotificationPrompt.h"
#include "play/GameApp.h"
#include "screens/popups/PopupNotification.h"

namespace sinkhole {
namespace {

// Each test plays the whole game without drawing, through a Phone built on a temporary folder and
// a clock that stands still. A restart is played by building another Phone on the same folder with
// a later time, so what the second start knows of the first comes from that folder. The tests look
// at the running game's settings and scheduled notifications, and SavedReminderId reads the stored
// settings separately. Where a test restarts, an inner scope destroys the first Phone before the
// second one opens the folder.
constexpr std::int64_t kStart = 1'700'000'000;

// mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer. When it
// fails it returns null, and the caller gets an empty path.
std::filesystem::path FreshDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sinkhole-notify-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    return made != nullptr ? std::filesystem::path(made) : std::filesystem::path();
}

// One run of the game on a phone: construction is the start, destruction the close.
struct Phone {
    std::unique_ptr<GameApp> app;

    // The folder must already exist. With viewer false the permission question is answered without
    // a tap; with viewer true it stays open until a tap answers it.
    Phone(const std::filesystem::path& dir, std::int64_t now, int remindMinutes = 720, bool viewer = false) {
        // No app-open ad covers the start.
        std::ofstream(dir / "ad_network.json") << R"({"formats": {"appOpen": {"fill": 0}}})";
        GameAppSetup setup;
        setup.assetsDir = std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data";
        setup.dataDir = dir;
        setup.render = false;
        setup.adViewer = viewer;
        // The time is captured by value, so every reading gives the same instant however many
        // frames run. Only a new Phone moves the wall clock.
        setup.now = [now] { return DateTime::FromUnixSeconds(now); };
        setup.timings = GameTimings{30, remindMinutes};
        app = std::make_unique<GameApp>(std::move(setup));
    }
    void Frame(const InputFrame& input = {}) {
        app->OnInput(input);
        app->FixedStep(0.02);
        app->Update(0.02, 0.02);
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number loses
        // none: 0.2 s gives 10 frames, 7 s gives 350.
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) Frame();
    }
    SettingData& Settings() { return app->Manager()->data->setting; }
    LocalNotifications& Service() { return app->Notifications(); }
    // Gives 0 when the settings hold no reminder, which is why the tests first check that an id is
    // not 0.
    int ReminderId() {
        const auto it = Settings().AndroidPNIndexes.find(PushNotificationType::RemindComeback);
        return it != Settings().AndroidPNIndexes.end() ? it->second : 0;
    }
};

// The reminder id as the preference store holds it.
int SavedReminderId(const std::filesystem::path& dir) {
    auto store = OpenPreferenceStore(dir);
    Database database(*store, [] { return DateTime::FromUnixSeconds(kStart); });
    const std::optional<GameData> data = database.LoadData();
    // -1 means nothing was saved at all, as distinct from 0 for saved data without a reminder.
    if (!data) return -1;
    const auto it = data->setting.AndroidPNIndexes.find(PushNotificationType::RemindComeback);
    return it != data->setting.AndroidPNIndexes.end() ? it->second : 0;
}

TEST(Notifications, TheReminderIsDueItsMinutesPlusHalfAnHourLaterAndItsIdOutlivesARestart) {
    struct Case {
        int minutes;
        std::int64_t dueAfter;
    };
    // The due time is the minutes in seconds plus 1800: 0 gives 1800, and 720 gives 43200 + 1800 =
    // 45000.
    for (const Case c : {Case{0, 1800}, Case{720, 45000}}) {
        SCOPED_TRACE(c.minutes);
        const std::filesystem::path dir = FreshDir();
        int first = 0;
        {
            Phone phone(dir, kStart, c.minutes);
            phone.Run(0.2);  // the permission's answer comes a frame later
            EXPECT_TRUE(phone.Settings().RequestedPN);
            EXPECT_TRUE(phone.Settings().EnablePN);
            first = phone.ReminderId();
            ASSERT_NE(first, 0);
            ASSERT_EQ(phone.Service().Scheduled().size(), 1u);
            EXPECT_EQ(phone.Service().Scheduled().at(first).fireAt, kStart + c.dueAfter);
            EXPECT_EQ(phone.Service().Scheduled().at(first).text, GameManager::kComebackText);
        }
        EXPECT_EQ(SavedReminderId(dir), first);
        // Back a second before it was due: the saved id cancels it and the new one is kept.
        const std::int64_t back = kStart + c.dueAfter - 1;
        Phone phone(dir, back, c.minutes);
        // Seven seconds of frames do not reach the due time one second away, because the clock
        // stands still, so no banner may appear.
        phone.Run(7.0);
        EXPECT_EQ(PopupNotification::Instance(), nullptr);
        EXPECT_EQ(phone.Service().Scheduled().count(first), 0u);
        ASSERT_EQ(phone.Service().Scheduled().size(), 1u);
        const int second = phone.ReminderId();
        EXPECT_NE(second, first);
        // The new reminder counts from the second start, not from the first one's due time.
        EXPECT_EQ(phone.Service().Scheduled().at(second).fireAt, back + c.dueAfter);
        std::filesystem::remove_all(dir);
    }
}

TEST(Notifications, AReminderThatFellDueWhileClosedShowsAsABannerOnTheNextStart) {
    const std::filesystem::path dir = FreshDir();
    {
        Phone phone(dir, kStart);
        phone.Run(0.2);
    }
    // Capturing begins before the Phone is built, so lines logged during its construction are
    // counted too.
    log::Capture log;
    // This is exactly the due second for the default 720 minutes, so a reminder due right now must
    // count as fallen due.
    Phone phone(dir, kStart + 45000);
    // Waits for the hole to exist, but at most 500 frames (10 s), so a failed load ends in a
    // failed check and not an endless loop.
    for (int i = 0; i < 500 && phone.app->Hole() == nullptr; ++i) phone.Frame();
    phone.Frame();
    EXPECT_NE(PopupNotification::Instance(), nullptr);
    EXPECT_EQ(log.Count(std::string("shown while away: ") + GameManager::kComebackText), 1);
    phone.Run(6.0);
    EXPECT_EQ(PopupNotification::Instance(), nullptr);  // it closes itself
    std::filesystem::remove_all(dir);
}

TEST(Notifications, SchedulingATypeAgainReplacesTheEarlierOne) {
    const std::filesystem::path dir = FreshDir();
    Phone phone(dir, kStart);
    phone.Run(0.2);
    const int first = phone.ReminderId();
    IPushNotifications& notifications = *phone.app->Services().notifications;
    notifications.ScheduleNotification(PushNotificationType::RemindComeback, "again", 60);
    const int second = phone.ReminderId();
    EXPECT_NE(second, first);
    ASSERT_EQ(phone.Service().Scheduled().size(), 1u);
    EXPECT_EQ(phone.Service().Scheduled().at(second).text, "again");
    // Read while the game is still running: the new id must be stored when it is scheduled, not
    // only on closing.
    EXPECT_EQ(SavedReminderId(dir), second);
    // Cancelling takes it off the schedule; a type with nothing scheduled changes nothing.
    notifications.CancelNotification(PushNotificationType::RemindComeback);
    notifications.CancelNotification(PushNotificationType::RemindComeback);
    EXPECT_TRUE(phone.Service().Scheduled().empty());
    std::filesystem::remove_all(dir);
}

TEST(Notifications, ThePermissionIsAskedOnceAndARefusalIsKept) {
    const std::filesystem::path dir = FreshDir();
    {
        Phone phone(dir, kStart, 720, /*viewer=*/true);
        phone.Run(0.2);
        ASSERT_TRUE(phone.Service().Prompting());
        EXPECT_FALSE(phone.Settings().EnablePN);
        // The layout uses the same 540x960 size that the tap reports, so the middle of the deny
        // rectangle falls on the drawn button.
        const PromptRects r = LayOutNotificationPrompt({540.0f, 960.0f});
        InputFrame tap;
        tap.contentWidth = 540;
        tap.contentHeight = 960;
        tap.pointers.push_back(
            {PointerPhase::Down, -1, (r.denyMin.x + r.denyMax.x) / 2, (r.denyMin.y + r.denyMax.y) / 2});
        // The press alone answers the prompt; no release is sent.
        phone.Frame(tap);
        phone.Run(0.2);
        EXPECT_FALSE(phone.Service().Prompting());
        // Asked but not enabled is how a refusal is stored, and it is what keeps the next start
        // from asking again.
        EXPECT_TRUE(phone.Settings().RequestedPN);
        EXPECT_FALSE(phone.Settings().EnablePN);
        EXPECT_TRUE(phone.Service().Scheduled().empty());
    }
    // The viewer is on again, so a repeated question would stay open and be seen by the check
    // below.
    Phone phone(dir, kStart + 60, 720, /*viewer=*/true);
    phone.Run(0.2);
    EXPECT_FALSE(phone.Service().Prompting());
    EXPECT_FALSE(phone.Settings().EnablePN);
    EXPECT_TRUE(phone.Service().Scheduled().empty());
    std::filesystem::remove_all(dir);
}

TEST(CloudServices, StartInTheProductionEnvironmentAFrameLaterWhileTheGameGoesOn) {
    const std::filesystem::path dir = FreshDir();
    Phone phone(dir, kStart);
    // Checked before any frame has run, since a single frame is enough to finish the start.
    EXPECT_TRUE(phone.app->Cloud().Starting());  // asked at start, not yet done
    EXPECT_FALSE(phone.app->Cloud().Initialised());
    phone.Frame();
    EXPECT_TRUE(phone.app->Cloud().Initialised());
    EXPECT_EQ(phone.app->Cloud().Environment(), "production");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sinkhole
