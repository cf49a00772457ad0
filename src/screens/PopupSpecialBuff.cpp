// PopupSpecialBuff.cpp: generating the chest, its two claims and its delayed close.
#include "screens/PopupSpecialBuff.h"

#include "base/config/ConfigManager.h"
#include "base/data/GameData.h"
#include "base/util/NumberFormatter.h"
#include "feedback/AudioAssistant.h"
#include "feedback/QFVibrate.h"
#include "game/AnalyticManager.h"
#include "game/GameManager.h"
#include "game/RuntimeData.h"
#include "game/SkinWardrobe.h"
#include "gameplay/GameplayContext.h"
#include "level/BuffController.h"
#include "platform/log/Log.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/time/DelayedCalls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetSystem.h"
#include "screens/BaseAdsButton.h"
#include "screens/ChestPicture.h"
#include "screens/RewardedAds.h"
#include "screens/SkinIcons.h"
#include "screens/effects/EffectOverlay.h"
#include "uikit/GUIManager.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

// Rolls a chest with a free box and an advertisement box, then pays it out on a claim. Init draws
// a new chest through Generate or shows the unclaimed one again. Generate first fills both boxes
// with money and stores the payouts in ReceiveReward and ReceiveAdsReward; the gift methods then
// swap in a picture and a payout of their own. Claim runs the first payout and OnAdsWatched both;
// either one sets claimed, calls Finish to end the chest and schedules the close.
constexpr int kNormalSkins[] = {0, 1, 2};
// The order matters: position i here is picture entry i of holeSkinList, and position i of
// kNormalSkins is entry i + 3. FirstUnowned also tries them in this order, so 9 is given before
// 11.
constexpr int kRewardSkins[] = {9, 11, 13};
constexpr double kSkinChance = 0.1;

void SetActive(GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

RuntimeData* Runtime() {
    GameManager* game = GameManager::Existing();
    return game != nullptr ? game->RuntimeData.get() : nullptr;
}

UserData* User() {
    GameManager* game = GameManager::Existing();
    return game != nullptr && game->data ? &game->data->User : nullptr;
}

// The first of the skins that is not owned yet, or -1.
template <std::size_t N>
int FirstUnowned(const int (&skins)[N]) {
    const UserData* user = User();
    if (user == nullptr) return -1;
    for (const int skin : skins) {
        // A skin is owned once the watched count reaches the needed one: 2 of 3 is still open, 3
        // of 3 is owned, and so is a skin that needs none.
        if (user->AdsWatchedForSkin(skin) < user->AdsNeededForSkin(skin)) return skin;
    }
    return -1;
}

// The main screen's advertisement button of a buff kind (0 capacity, 1 speed, 2 scale), or null.
ui::RectTransform* AdsButtonOfKind(World& world, int kind) {
    GUIManager* gui = GUIManager::Of(world);
    UIPanel* main = gui != nullptr ? gui->GetPanel(UiPanelType::MainScreen) : nullptr;
    if (main == nullptr) return nullptr;
    for (BaseAdsButton* button : main->Object().GetComponentsInChildren<BaseAdsButton>(true)) {
        // The button's class tells its kind; a kind outside 0 to 2 matches nothing and ends in
        // null.
        const bool match = (kind == 0 && dynamic_cast<CapacityAdsButton*>(button) != nullptr) ||
                           (kind == 1 && dynamic_cast<SpeedAdsButton*>(button) != nullptr) ||
                           (kind == 2 && dynamic_cast<ScaleAdsButton*>(button) != nullptr);
        if (match) return button->GetComponent<ui::RectTransform>();
    }
    return nullptr;
}

// The chest's buff (0 capacity, 1 speed, 2 scale): granted as any other, then 30 s more.
void GrantBuffGift(World& world, int kind) {
    BuffController* buffs = world.GetService<BuffController>();
    RuntimeData* runtime = Runtime();
    if (buffs == nullptr || runtime == nullptr) return;
    ObservableValue<int>* counter = nullptr;
    if (kind == 0) {
        buffs->ActiveCapacityBuff();
        counter = &runtime->CapacityBuffCounter;
    } else if (kind == 1) {
        buffs->ActiveSpeedBuff();
        counter = &runtime->SpeedBuffCounter;
    } else {
        buffs->ActiveScaleBuff();
        counter = &runtime->ScaleBuffCounter;
    }
    // Added after the activation, on top of whatever the counter holds by then: 60 would become
    // 90.
    counter->Set(counter->Value() + PopupSpecialBuff::kExtraBuffSeconds);
    AnalyticManager::LogEvent("claim_special_reward_buff", "count", "1");
}

void Storm(ui::RectTransform* from, double amount) {
    EffectOverlay* overlay = EffectOverlay::Instance();
    if (overlay == nullptr || from == nullptr) return;
    overlay->ShowStormOfcoin(*from, amount);
}

}  // namespace

void PopupSpecialBuff::OnCreate() {
    UIPanel::OnCreate();
    // Usually added with the play-loop screens already; a chest made without them draws them too.
    if (auto* widgets = ui::WidgetSystem::Of(GetWorld())) {
        AddChestPicture(widgets->Icons());
        AddSkinIcons(widgets->Icons());
    }
    for (std::size_t i = 0; i < 3; ++i) {
        // Only empty entries are filled, so pictures set beforehand stay. With i = 1, entry 1 gets
        // the icon of skin 11 and entry 4 that of skin 1.
        if (holeSkinList[i].empty()) holeSkinList[i] = SkinIconName(kRewardSkins[i]);
        if (holeSkinList[i + 3].empty()) holeSkinList[i + 3] = SkinIconName(kNormalSkins[i]);
    }
}

void PopupSpecialBuff::SetPicture(ui::Image* image, const std::string& picture) {
    if (image != nullptr) image->picture = picture;
}

void PopupSpecialBuff::OnAppear() {
    if (Instance() != this) {
        // Show overwrites AfterAdsWatched with its argument, so the callback is passed along; an
        // empty argument would lose it.
        Show(std::move(AfterAdsWatched));
        return;
    }
    // A close still pending from the last showing belongs to that showing.
    GetWorld().Delayed().CancelAll(this);
    Init();
    UIPanel::OnAppear();
}

void PopupSpecialBuff::OnDisappear() {
    GetWorld().Delayed().CancelAll(this);
    SetActive(unlockedFX, false);
    Panel::OnDisappear();
}

void PopupSpecialBuff::Init() {
    SetActive(lockedGroup, true);
    SetActive(unlockedFX, false);
    const RuntimeData* runtime = Runtime();
    const UserData* user = User();
    SetActive(adsIcon, user == nullptr || user->Level != 1);
    claimed = false;
    // An unclaimed chest is not rolled again. Skin gifts are looked up afresh, though, so if the
    // shown skin was obtained elsewhere in the meantime, the next unowned one takes its place.
    if (generatedGift) {
        if (isRewardSkinGift) RewardSkinGift();
        if (isNormalSkinGift) NormalSkinGift();
        return;
    }
    const ConfigManager* config = GetWorld().GetService<ConfigManager>();
    // Generate works out the money from level, so this comes first. When the config or the run
    // state is absent, level keeps its earlier contents.
    if (config != nullptr && runtime != nullptr)
        level = config->Game.GetLevelConfigurationDetailedByLevel(runtime->Level.Value());
    Generate();
}

void PopupSpecialBuff::Generate() {
    const GameplayContext* context = GameplayContext::Of(GetWorld());
    Random& random = context != nullptr && context->random != nullptr ? *context->random : ownRandom_;
    // A twentieth of the level's total income, against an eighth for the advertisement box: an
    // income of 1000 gives 50 and 125.
    const double free = level.totalIncome / 20.0;
    SetActive(normalRewardLabel, true);
    SetPicture(normalRewardImage, normalMoneyIcon);
    // FlyGift hides a box once its gift is claimed, so a new chest has to switch it on again.
    if (normalRewardRoot != nullptr) normalRewardRoot->Object().SetActive(true);
    if (normalRewardMoneyText != nullptr) normalRewardMoneyText->SetText(NumberFormatter::FormatNumber(free));
    // The default payout, set before the roll below: NormalSkinGift returns early when no skin is
    // left, and then this money stands.
    ReceiveReward = [this, free] { Storm(normalRewardRoot, free); };
    normalSkin = rewardSkin = -1;
    isNormalSkinGift = isRewardSkinGift = false;
    UserData* user = User();
    // A draw of 0.08 gives a skin and 0.5 does not, unless FirstTimeChest forces it. The flag is
    // cleared even when no unowned skin was left to give.
    if (random.Range(0.0f, 1.0f) <= kSkinChance || (user != nullptr && user->FirstTimeChest)) {
        NormalSkinGift();
        if (user != nullptr) user->FirstTimeChest = false;
        if (GameManager* game = GameManager::Existing()) game->SaveData();
    }
    const int k = random.Range(0, 4);
    const double ads = level.totalIncome * 0.125;
    if (specialRewardRoot != nullptr) specialRewardRoot->Object().SetActive(true);
    SetPicture(specialRewardImage, moneyIcon);
    SetActive(specialRewardLabel, true);
    if (specialRewardMoneyText != nullptr)
        specialRewardMoneyText->SetText(NumberFormatter::FormatNumber(ads));
    adsGift = 0;
    buffGift = -1;
    ReceiveAdsReward = [this, ads] {
        Storm(specialRewardRoot, ads);
        AnalyticManager::LogEvent("claim_special_reward_money", "count", "1");
    };
    // 2 puts a buff in the advertisement box, and 1 a skin unless the free box already holds one.
    // Other draws leave the money, as does a skin draw when every reward skin is owned.
    if (k == 2) {
        BuffGift();
    } else if (k == 1 && !isNormalSkinGift) {
        RewardSkinGift();
    }
    generatedGift = true;
}

void PopupSpecialBuff::NormalSkinGift() {
    const int skin = FirstUnowned(kNormalSkins);
    if (skin < 0) return;
    normalSkin = skin;
    SetActive(normalRewardLabel, false);
    // The normal skins are numbered 0 to 2, so the skin number itself serves as the offset: skin 2
    // shows entry 5. Other numbers in kNormalSkins would need a mapping like the one in
    // RewardSkinGift.
    SetPicture(normalRewardImage, holeSkinList[3 + static_cast<std::size_t>(skin)]);
    isNormalSkinGift = true;
    ReceiveReward = [this, skin] {
        if (GameManager* game = GameManager::Existing()) ClaimSkin(*game, skin);
        FlyGift(normalRewardRoot, HoleTarget());
    };
}

void PopupSpecialBuff::RewardSkinGift() {
    const int skin = FirstUnowned(kRewardSkins);
    if (skin < 0) return;
    rewardSkin = skin;
    adsGift = 1;
    SetActive(specialRewardLabel, false);
    // These skin numbers are not consecutive, so each is mapped to its position: 9 to 0, 11 to 1,
    // 13 to 2.
    const std::size_t entry = skin == kRewardSkins[0] ? 0 : skin == kRewardSkins[1] ? 1 : 2;
    SetPicture(specialRewardImage, holeSkinList[entry]);
    isRewardSkinGift = true;
    ReceiveAdsReward = [this, skin] {
        AnalyticManager::LogEvent("claim_special_reward_skin", "count", "1");
        if (GameManager* game = GameManager::Existing()) ClaimSkin(*game, skin);
        FlyGift(specialRewardRoot, HoleTarget());
    };
}

void PopupSpecialBuff::BuffGift() {
    const GameplayContext* context = GameplayContext::Of(GetWorld());
    Random& random = context != nullptr && context->random != nullptr ? *context->random : ownRandom_;
    const int j = random.Range(0, 4);
    // Folding the higher draws into 2 also keeps the index inside the three buffList pictures.
    buffGift = j >= 2 ? 2 : j;  // scale comes twice as often
    adsGift = 2;
    SetActive(specialRewardLabel, false);
    SetPicture(specialRewardImage, buffList[static_cast<std::size_t>(buffGift)]);
    const int kind = buffGift;
    ReceiveAdsReward = [this, kind] {
        // The buff is granted now; its box then flies to the buff's button, which shows it running.
        GrantBuffGift(GetWorld(), kind);
        FlyGift(specialRewardRoot, BuffTarget(kind));
    };
}

glm::vec2 PopupSpecialBuff::HoleTarget() const {
    const EffectOverlay* overlay = EffectOverlay::Instance();
    if (overlay == nullptr) return glm::vec2(0.0f);
    // With no known hole position the gift heads for the middle of the canvas: 540, 960 on a
    // canvas of 1080 by 1920.
    return overlay->HoleCanvasPosition().value_or(overlay->CanvasSize() * 0.5f);
}

glm::vec2 PopupSpecialBuff::BuffTarget(int kind) {
    // A reference to the member, so a button found once is remembered; a null result is looked up
    // again next time.
    ui::RectTransform*& target = kind == 0 ? capacityBuffTarget : kind == 1 ? speedBuffTarget : scaleBuffTarget;
    if (target == nullptr) target = AdsButtonOfKind(GetWorld(), kind);
    if (target != nullptr && target->Object().ActiveInHierarchy()) return EffectOverlay::CanvasPositionOf(*target);
    return HoleTarget();  // the button is not on screen: the buff goes to the hole it works on
}

void PopupSpecialBuff::FlyGift(ui::RectTransform* box, glm::vec2 to) {
    if (box == nullptr) return;
    ++flights_;
    lastFlightTarget_ = to;
    // The overlay gets the box while it is still switched on; hiding comes after. Without an
    // overlay the box just disappears, and the flight is still counted.
    if (EffectOverlay* overlay = EffectOverlay::Instance()) overlay->AnimateGift(box->Object(), to, nullptr);
    box->Object().SetActive(false);
}

void PopupSpecialBuff::Finish() {
    // Moved into a local so that the callable stays alive while it runs, even if the member
    // changes. The member is cleared afterwards, so the callback runs once.
    if (const std::function<void()> after = std::move(AfterAdsWatched)) after();
    AfterAdsWatched = nullptr;
    // Clearing generatedGift is what makes the next Init roll a new chest.
    generatedGift = isRewardSkinGift = isNormalSkinGift = false;
    // The popup stays up until the delayed close, so both claim buttons are disconnected at once;
    // CloseButton keeps working.
    if (claimButton != nullptr) claimButton->RemoveListenersOf(this);
    if (claimAdsButton != nullptr) claimAdsButton->RemoveListenersOf(this);
}

void PopupSpecialBuff::Claim() {
    if (claimed) return;
    AnalyticManager::LogEvent("claim_chest", "count", "1");
    // Set before the payout and shared with OnAdsWatched, so one chest pays through one path only.
    claimed = true;
    if (ReceiveReward) ReceiveReward();
    Finish();
    if (GameManager* gm = GameManager::Existing()) gm->TryShowInterAds(kClaimInterPlacement);
    CloseLater(kFreeCloseDelay);
}

void PopupSpecialBuff::ClaimAds() {
    AudioAssistant::Shot(TypeSound::Button);
    QFVibrate::Haptic(QfHapticTypes::SoftImpact);
    AnalyticManager::LogEvent("claim_chest", "count", "1");
    const RuntimeData* runtime = Runtime();
    // On level 1 both boxes are granted without an advertisement. OnAdsWatched checks claimed
    // itself, so a repeated tap pays nothing.
    if (runtime != nullptr && runtime->Level.Value() == 1) {
        OnAdsWatched();
        return;
    }
    if (GameManager::AdsShowing() || claimed) return;
    log::Info("ads", "rewarded placement ", kClaimAdsPlacement);
    // The reward can arrive long after the tap. The watch is copied into the callback and tells
    // whether the popup still exists before it is used.
    const LifetimeWatch alive = lifetime_.Watch();
    ShowRewardedAds(
        GetWorld(), kClaimAdsPlacement,
        [this, alive] {
            if (alive.Alive()) OnAdsWatched();
        },
        &GameManager::OnAdsShow, &GameManager::OnAdsUnShow, alive);
}

void PopupSpecialBuff::OnAdsWatched() {
    // Checked again here, since the chest may have been claimed between the request and the
    // reward.
    if (claimed) return;
    claimed = true;
    if (ReceiveReward) ReceiveReward();
    // Both boxes pay: with money in each and a total income of 1000, that is 50 + 125 = 175.
    if (ReceiveAdsReward) ReceiveAdsReward();
    Finish();
    SetActive(lockedGroup, false);
    if (unlockedFX != nullptr) {
        // Switched on afresh: the burst plays from its start.
        unlockedFX->SetActive(false);
        unlockedFX->SetActive(true);
    }
    CloseLater(kAdsCloseDelay);
}

void PopupSpecialBuff::CloseLater(double seconds) {
    DelayedCallOptions options;
    // CancelAll(this) and PendingCount(this) find the call by this owner. Without it, a timer from
    // an old showing could close a new one.
    options.owner = this;
    options.ownerName = "PopupSpecialBuff";
    options.clock = TimeKind::Real;
    options.lifetime = lifetime_.Watch();
    GetWorld().Delayed().After(
        seconds, [this] { Close(); }, options);
}

std::size_t PopupSpecialBuff::PendingCloses() const {
    return GetWorld().Delayed().PendingCount(this);
}

// Reached from CloseButton and from the delayed call alike, so a claimed chest asks for this
// placement too; after a free claim that comes on top of kClaimInterPlacement.
void PopupSpecialBuff::Close() {
    if (GameManager* gm = GameManager::Existing()) gm->TryShowInterAds(kCloseInterPlacement);
    UIPanel::Close();
}

void PopupSpecialBuff::RegisterEvent() {
    // Passing this as the owner lets Finish and UnregisterEvent remove the listeners. The lambdas
    // hold the popup's pointer, so they must not outlive it.
    if (CloseButton != nullptr) CloseButton->AddListener([this] { Close(); }, this);
    if (claimButton != nullptr) claimButton->AddListener([this] { Claim(); }, this);
    if (claimAdsButton != nullptr) claimAdsButton->AddListener([this] { ClaimAds(); }, this);
}

void PopupSpecialBuff::UnregisterEvent() {
    if (CloseButton != nullptr) CloseButton->RemoveListenersOf(this);
    // After a claim Finish has already removed these two; the removal here covers a popup closed
    // with its chest unclaimed.
    if (claimButton != nullptr) claimButton->RemoveListenersOf(this);
    if (claimAdsButton != nullptr) claimAdsButton->RemoveListenersOf(this);
}

}  // namespace sinkhole
