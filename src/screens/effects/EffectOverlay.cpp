// EffectOverlay.cpp: the counter's subscription, the effect pools, and the start of every effect.
#include "screens/effects/EffectOverlay.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "base/util/NumberFormatter.h"
#include "game/GameManager.h"
#include "game/ILevelManager.h"
#include "game/MoneyInPlay.h"
#include "game/RuntimeData.h"
#include "platform/core/Require.h"
#include "platform/log/Log.h"
#include "platform/runtime/StaticReset.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetSystem.h"
#include "screens/effects/CoinShares.h"
#include "screens/effects/FloatingText.h"
#include "screens/effects/GiftFlight.h"
#include "screens/effects/TokenFlight.h"
#include "screens/effects/WidgetCopy.h"

namespace sinkhole {
namespace {

// Runs the reward effects over a gameplay scene and keeps the money counter up to date. Start-up
// happens once, from OnStart or from the first effect that needs it, and fills two pools with
// switched-off texts and coins. A text or coin effect is taken from its pool, played by its own
// component and parked again when that component reports back. Coin money is entered with
// MoneyInPlay at launch and credited on arrival, while tokens, gifts and bursts are made afresh
// each time. When an effect can't be shown, its money or completion callback still goes through
// where there is one.
constexpr float kBurstSeconds = 2.0f;
constexpr float kScatterPerWidth = 1.0f / 7.0f;

// The reset is registered once, on first use, so the reference does not outlive a static reset.
Ref<EffectOverlay>& TheInstance() {
    static Ref<EffectOverlay> instance;
    static const bool registered = [] {
        RegisterStaticReset([] { instance.Reset(); });
        return true;
    }();
    (void)registered;
    return instance;
}

// The label an effect shows its amount in: its own or its first child's.
ui::Label* AmountLabel(GameObject& effect) {
    // The effect's own label comes before those of its children, and only direct children are
    // searched. Callers skip the text when the result is null.
    if (auto* label = effect.GetComponent<ui::Label>()) return label;
    for (const Transform* child : effect.GetTransform().Children()) {
        if (auto* label = child->Object().GetComponent<ui::Label>()) return label;
    }
    return nullptr;
}

// A pooled object gets its component on its first play and keeps it, so later plays find the same
// one.
template <class T>
T& ComponentOf(GameObject& object) {
    if (T* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
}

}  // namespace

EffectOverlay* EffectOverlay::Instance() {
    return TheInstance().Get();
}

// Start-up reads the runtime data and the Halloween check once, so hooks set after it do not move
// the counter's subscription or change the money picture. The random sequence starts over from the
// new seed.
void EffectOverlay::Setup(EffectOverlayHooks hooks) {
    hooks_ = std::move(hooks);
    random_.Seed(hooks_.seed);
}

void EffectOverlay::OnCreate() {
    TheInstance() = Ref<EffectOverlay>(this);
    random_.Seed(hooks_.seed);
}

void EffectOverlay::OnStart() {
    StartUp();
}

void EffectOverlay::OnDestroy() {
    lifetime_.End();
    Ref<EffectOverlay>& instance = TheInstance();
    // If a newer overlay has already taken the place, the reference is left alone, so destroying
    // the old one does not hide the new one.
    if (instance.Get() == nullptr || instance.Get() == this) instance.Reset();
}

void EffectOverlay::StartUp() {
    if (startedUp_) return;
    // Set before the work starts, so a nested call returns at once and the pools are not filled
    // twice.
    startedUp_ = true;
    if (RuntimeData* runtime = Runtime()) {
        // The callback captures this, so it is tied to lifetime_, which OnDestroy ends first.
        runtime->Money.Subscribe(lifetime_.Watch(), [this](const double& money) {
            if (coinText != nullptr) coinText->SetText(NumberFormatter::FormatNumber(money));
        });
    }
    textEffects_.Reserve(kInitialTextEffects);
    coinEffects_.Reserve(kInitialCoinEffects);
    for (int i = 0; i < kInitialTextEffects; ++i) {
        if (GameObject* text = MakeEffect(textEffect)) Park(textEffects_, *text);
    }
    for (int i = 0; i < kInitialCoinEffects; ++i) {
        if (GameObject* coin = MakeEffect(coinEffect)) Park(coinEffects_, *coin);
    }
    bool halloween = false;
    // The scene's own check wins over the level manager; with neither, the normal picture is used.
    if (hooks_.isHalloween) {
        halloween = hooks_.isHalloween();
    } else if (const GameManager* manager = GameManager::Existing()) {
        halloween = manager->LevelManager != nullptr && manager->LevelManager->IsHalloween();
    }
    if (moneyImage != nullptr) moneyImage->picture = moneySprite[halloween ? 1 : 0];
}

RuntimeData* EffectOverlay::Runtime() const {
    // When the hook is set its answer is final: a null from it does not fall back to the game
    // manager.
    if (hooks_.runtime) return hooks_.runtime();
    const GameManager* manager = GameManager::Existing();
    return manager != nullptr ? manager->RuntimeData.get() : nullptr;
}

Transform& EffectOverlay::EffectParent() {
    return effectRoot != nullptr ? *effectRoot : GetTransform();
}

GameObject* EffectOverlay::MakeEffect(const std::string& templateName) {
    const auto source = GetWorld().Templates().Find(templateName);
    if (source == nullptr) {
        log::Error("effects", "no effect template \"", templateName, "\"");
        return nullptr;
    }
    return &GetWorld().Instantiate(*source, &EffectParent());
}

// Objects are switched off before they are queued, so those waiting in a pool are neither shown
// nor updated.
void EffectOverlay::Park(EffectQueue& queue, GameObject& object) {
    object.SetActive(false);
    queue.Push(object);
}

// An empty pool is not a limit: a new object is made and later parked like the rest, so the pool
// grows to the highest number in use at once. Null comes back only when the template is missing.
GameObject* EffectOverlay::TakeEffect(EffectQueue& queue, const std::string& templateName) {
    GameObject* effect = queue.Pop();
    if (effect == nullptr) effect = MakeEffect(templateName);
    if (effect == nullptr) return nullptr;
    // Reused objects keep their old place among the siblings, so the newest effect is moved to the
    // end.
    effect->GetTransform().SetAsLastSibling();
    effect->SetActive(true);
    return effect;
}

void EffectOverlay::ShowCoinText(bool show) {
    if (coinText == nullptr) return;
    // A label without a parent is switched itself.
    Transform* counter = coinText->GetTransform().Parent();
    (counter != nullptr ? counter->Object() : coinText->Object()).SetActive(show);
}

void EffectOverlay::ShowPlusPoint(double point, glm::vec3 location, glm::vec3 scaleFactor) {
    StartUp();
    GameObject* effect = TakeEffect(textEffects_, textEffect);
    if (effect == nullptr) return;
    if (ui::Label* label = AmountLabel(*effect)) label->SetText("+" + NumberFormatter::FormatNumber(point));
    ComponentOf<FloatingText>(*effect).Play(*this, location, scaleFactor);
}

void EffectOverlay::TextFinished(FloatingText& text) {
    Park(textEffects_, text.Object());
}

void EffectOverlay::ShowStormOfcoin(ui::RectTransform& from, double money) {
    ShowStormOfcoin(CanvasPositionOf(from), money);
}

void EffectOverlay::ShowStormOfcoin(glm::vec2 canvasPosition, double money) {
    StartUp();
    FlyingCoin::Flight flight;
    flight.from = canvasPosition;
    flight.to = CounterPosition();
    // A coin is under way for at most about 2.6 seconds: up to 0.8 of delay, up to 0.8 for the
    // first leg and 1.0 for the second.
    flight.secondLeg = 1.0f;
    flight.wholeEase = tween::EasingType::OutSine;
    flight.credit = StormCoinShare(money);
    // On a canvas 1400 units wide the scatter is 200, so each coin turns at a point within 200
    // units of the start.
    const float scatter = CanvasSize().x * kScatterPerWidth;
    for (int i = 0; i < kStormCoins; ++i) {
        flight.bend = canvasPosition + random_.InsideUnitCircle() * scatter;
        flight.firstLeg = random_.Range(0.4f, 0.8f);
        flight.delay = random_.Range(0.0f, 0.8f);
        // The same flight is refilled for each coin. LaunchCoin copies it before adding a ticket,
        // so no ticket carries over to the next coin.
        LaunchCoin(flight, "");
    }
}

void EffectOverlay::ShowCoinCollected(glm::vec3 worldPosition, double amount) {
    StartUp();
    const auto from = WorldToCanvas(worldPosition);
    if (!from) {
        // Nothing to show it from; the money still arrives.
        Credit(amount);
        return;
    }
    FlyingCoin::Flight flight;
    flight.from = *from;
    flight.bend = *from + random_.InsideUnitCircle() * (CanvasSize().x * kScatterPerWidth);
    flight.to = CounterPosition();
    flight.firstLeg = 0.45f;
    flight.secondLeg = 0.8f;
    flight.wholeEase = tween::EasingType::Linear;
    flight.credit = amount;
    char text[64];
    // The text has two decimals, so 5 reads "+5.00"; snprintf cuts anything longer than 63
    // characters.
    std::snprintf(text, sizeof text, "+%.2f", amount);
    LaunchCoin(flight, text);
}

void EffectOverlay::LaunchCoin(const FlyingCoin::Flight& flight, const char* label) {
    GameObject* effect = TakeEffect(coinEffects_, coinEffect);
    if (effect == nullptr) {
        // Without a coin object the share is paid at once, so a missing template costs the picture
        // but not the money.
        Credit(flight.credit);
        return;
    }
    // An empty label matters too: a reused coin may still show the amount from an earlier flight.
    if (ui::Label* amount = AmountLabel(*effect)) amount->SetText(label);
    ++coinsInFlight_;
    FlyingCoin::Flight flying = flight;
    // A coin worth nothing, as in a storm of less than 12, flies without entering any money.
    if (flight.credit != 0.0) flying.ticket = Money().Enter(MoneyState::ToCounter, flight.credit);
    ComponentOf<FlyingCoin>(*effect).Fly(*this, flying);
}

// Undoes LaunchCoin: the count goes down, the object returns to its pool and the ticket is paid.
// Parking does not destroy the coin, so its flight can still be read afterwards.
void EffectOverlay::CoinArrived(FlyingCoin& coin) {
    --coinsInFlight_;
    Park(coinEffects_, coin.Object());
    // A ticket cut short (the coins of a scene that went) was paid already and credits nothing now.
    Money().Credit(coin.Current().ticket, MoneySource::Reward);
}

void EffectOverlay::Credit(double amount) {
    // Zero returns before Money() is called, so it needs no money owner in the world.
    if (amount == 0.0) return;
    Money().CreditNow(amount, MoneySource::Reward);
}

MoneyInPlay& EffectOverlay::Money() const {
    return Require(MoneyInPlay::Of(GetWorld()), "EffectOverlay",
                   "the money owner (a MoneyInPlay world service)");
}

bool EffectOverlay::ShowTokenCollected(HalloweenTokenType tokenType, std::function<void()> onComplete) {
    const int index = static_cast<int>(tokenType);
    // The enum value is used directly as an index into the four template names. A value outside
    // them returns false without calling onComplete.
    if (index < 0 || index >= static_cast<int>(halloweenTokens.size())) {
        log::Error("effects", index, " not handled!");
        return false;
    }
    StartUp();
    Transform* hole = hooks_.view.hole ? hooks_.view.hole() : nullptr;
    const auto source = GetWorld().Templates().Find(halloweenTokens[static_cast<std::size_t>(index)]);
    if (hole == nullptr || !hooks_.view.CanProject() || source == nullptr) {
        if (source == nullptr)
            log::Error("effects", "no token template \"", halloweenTokens[static_cast<std::size_t>(index)],
                       "\"");
        // No flight to show: the collection still completes.
        if (onComplete) onComplete();
        // True means the token was accepted, not that a flight is showing; onComplete has already
        // run by now.
        return true;
    }
    GameObject& token = GetWorld().Instantiate(*source, &EffectParent());
    ComponentOf<TokenFlight>(token).Fly(*this, *hole, std::move(onComplete));
    return true;
}

GameObject* EffectOverlay::AnimateGift(GameObject& gift, glm::vec2 toCanvasPosition,
                                       std::function<void()> onComplete) {
    StartUp();
    auto* rect = gift.GetComponent<ui::RectTransform>();
    if (rect == nullptr) {
        log::Warn("effects", "a gift without a rectangle (", gift.Name(), ") cannot fly; completing at once");
        if (onComplete) onComplete();
        return nullptr;
    }
    // The start point is measured on the original, before the copy gets a new parent and scale.
    const glm::vec2 from = CanvasPositionOf(*rect);
    GameObject& copy = CopyWidgetTree(gift, EffectParent());
    copy.SetActive(true);
    // The copy starts at scale 1 whatever scale the original had.
    copy.GetTransform().SetLocalScale(glm::vec3(1.0f));
    copy.AddComponent<GiftFlight>().Fly(*this, from, toCanvasPosition, std::move(onComplete));
    return &copy;
}

void EffectOverlay::PlayBurst(glm::vec2 canvasPosition, glm::quat rotation) {
    const auto source = GetWorld().Templates().Find(fx);
    if (source == nullptr) return;
    GameObject& burst = GetWorld().Instantiate(*source, &EffectParent());
    if (auto* rect = burst.GetComponent<ui::RectTransform>()) {
        // With both anchors at the parent's bottom left corner, the anchored position is measured
        // from there, as canvas points are.
        rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
        rect->SetAnchoredPosition(canvasPosition);
    }
    burst.GetTransform().SetLocalRotation(rotation);
    burst.SetActive(true);
    // Two seconds outlast the 0.8 that EffectBurst plays by default; a template with a longer
    // burst would be cut off.
    GetWorld().Destroy(burst, kBurstSeconds);
}

std::optional<glm::vec2> EffectOverlay::WorldToCanvas(glm::vec3 world) const {
    if (!hooks_.view.worldToViewport) return std::nullopt;
    const glm::vec3 viewport = hooks_.view.worldToViewport(world);
    // Written as a negated test so that a depth that is not a number is rejected along with zero
    // and points behind the camera.
    if (!(viewport.z > 0.0f)) return std::nullopt;
    // Viewport (0.5, 0.25) on a canvas of 1000 x 2000 becomes (500, 500).
    return glm::vec2(viewport) * CanvasSize();
}

std::optional<glm::vec2> EffectOverlay::HoleCanvasPosition() const {
    const Transform* hole = hooks_.view.hole ? hooks_.view.hole() : nullptr;
    if (hole == nullptr) return std::nullopt;
    return WorldToCanvas(hole->Position());
}

glm::vec2 EffectOverlay::CanvasSize() const {
    const ui::WidgetSystem* system = ui::WidgetSystem::Of(GetWorld());
    return system != nullptr ? system->Map().reference : ui::kReferenceResolution;
}

glm::vec2 EffectOverlay::CanvasPositionOf(ui::RectTransform& rect) {
    // The layout runs first because the pivot could otherwise be left over from an earlier layout.
    rect.LayoutFromRoot();
    return rect.CanvasPivot();
}

glm::vec2 EffectOverlay::CounterPosition() const {
    if (currentMoneyTransform != nullptr) return CanvasPositionOf(*currentMoneyTransform);
    const glm::vec2 size = CanvasSize();
    // Without a counter widget, coins fly to a point near the top left: (100, 1900) on a canvas of
    // 1000 x 2000.
    return glm::vec2(0.1f * size.x, 0.95f * size.y);
}

}  // namespace sinkhole
