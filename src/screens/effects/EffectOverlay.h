// EffectOverlay.h: the full-screen layer over the game: the money counter and every reward animation.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Lifetime.h"
#include "platform/runtime/Component.h"
#include "platform/time/Random.h"
#include "platform/tween/Curve.h"
#include "screens/effects/EffectQueue.h"
#include "screens/effects/EffectView.h"
#include "screens/effects/FlyingCoin.h"
#include "base/data/HalloweenTokenType.h"

namespace sinkhole {

class MoneyInPlay;
class RuntimeData;
class FloatingText;
class FlyingCoin;
namespace ui {
class Image;
class Label;
class RectTransform;
}  // namespace ui

// What the overlay is given by the scene that makes it. Everything may be left empty: the runtime data
// and the Halloween check then come from the game manager, and without a view the effects that need
// the 3D camera show nothing (a token flight then completes at once).
struct EffectOverlayHooks {
    // The runtime data whose Money the counter shows and the coins credit (looked up at every credit).
    std::function<RuntimeData*()> runtime;
    EffectView view;
    // True in the Halloween scene: the counter shows the Halloween money picture.
    std::function<bool()> isHalloween;
    std::uint64_t seed = 1;
};

// One per gameplay scene, reachable through Instance() from its creation until it is destroyed.
// Positions on the interface ("canvas points") are reference units from the bottom left, y up, the
// same as a widget's CanvasPivot().
class EffectOverlay final : public Component {
public:
    static constexpr int kInitialTextEffects = 10;
    static constexpr int kInitialCoinEffects = 20;

    // --- Template fields ---
    ui::RectTransform* currentMoneyTransform = nullptr;  // coins fly to it
    ui::Label* coinText = nullptr;  // its parent is the counter ShowCoinText switches
    std::string textEffect = "EffectOverlayText";  // template names
    std::string coinEffect = "EffectOverlayCoin";
    ui::Image* moneyImage = nullptr;
    std::array<std::string, 2> moneySprite{"coin", "candy"};  // normal, Halloween money pictures
    std::string fx = "EffectOverlayBurst";
    tween::Curve flyCurve = tween::Curve::EaseInOut(0, 0, 1, 1);
    tween::Curve rotateCurve = tween::Curve::Linear(0, 0, 1, 1);
    std::array<std::string, 4> halloweenTokens{"EffectOverlayToken1", "EffectOverlayToken2",
                                               "EffectOverlayToken3", "EffectOverlayToken4"};
    ui::RectTransform* tokenEndPoint = nullptr;  // the on-screen token counter
    tween::Curve xPositionCurve = tween::Curve::Linear(0, 0, 1, 1);
    tween::Curve yPositionCurve = tween::Curve::Linear(0, 0, 1, 1);
    // Pooled effects are parked and played under this object (the overlay itself when unset).
    Transform* effectRoot = nullptr;

    static EffectOverlay* Instance();

    // Takes the scene's hooks; call before the first frame (later calls replace the view and lookups).
    void Setup(EffectOverlayHooks hooks);

    // --- What the game calls ---
    void ShowCoinText(bool show);
    // Money credited at a world point: "+amount" rises 2 x scaleFactor.x world units while it fades. Credits
    // that follow within FloatingText::kMergeSeconds add to the label that is up instead of stacking.
    void ShowPlusPoint(double point, glm::vec3 location, glm::vec3 scaleFactor);
    // 12 coins from a canvas point into the counter, each crediting its share of `money` on arrival.
    void ShowStormOfcoin(glm::vec2 canvasPosition, double money);
    void ShowStormOfcoin(ui::RectTransform& from, double money);
    // A token rises from the hole and flies to the token counter; false (and nothing made) for a type
    // outside Type1..Type4.
    bool ShowTokenCollected(HalloweenTokenType tokenType, std::function<void()> onComplete);
    // A drawn copy of `gift` grows, shrinks and flies to a canvas point; the original is not touched.
    // Returns the copy (destroyed when it lands).
    GameObject* AnimateGift(GameObject& gift, glm::vec2 toCanvasPosition, std::function<void()> onComplete);
    // A coin showing "+amount" flies from a world point into the counter and credits `amount`.
    void ShowCoinCollected(glm::vec3 worldPosition, double amount);

    // --- Positions ---
    // A world point on the canvas, when it is in front of the camera.
    std::optional<glm::vec2> WorldToCanvas(glm::vec3 world) const;
    // The current hole on the canvas (for gifts that fly to the hole).
    std::optional<glm::vec2> HoleCanvasPosition() const;
    glm::vec2 CanvasSize() const;
    // Where a widget's pivot is on the canvas (its tree is laid out first).
    static glm::vec2 CanvasPositionOf(ui::RectTransform& rect);
    // The burst played where a gift lands; gone after two seconds.
    void PlayBurst(glm::vec2 canvasPosition, glm::quat rotation);
    const EffectView& View() const { return hooks_.view; }

    // --- State (tests and the autopilot) ---
    std::size_t ParkedTextEffects() const { return textEffects_.Count(); }
    std::size_t ParkedCoinEffects() const { return coinEffects_.Count(); }
    int CoinsInFlight() const { return coinsInFlight_; }
    bool StartedUp() const { return startedUp_; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    friend class FloatingText;
    friend class FlyingCoin;
    friend class TokenFlight;

    void StartUp();
    GameObject* TakeEffect(EffectQueue& queue, const std::string& templateName);
    GameObject* MakeEffect(const std::string& templateName);
    void Park(EffectQueue& queue, GameObject& object);
    void TextFinished(FloatingText& text);
    void CoinArrived(FlyingCoin& coin);
    void Credit(double amount);
    // Every credit waits in and is paid through it; an overlay that credits without one is miswired.
    MoneyInPlay& Money() const;
    RuntimeData* Runtime() const;
    glm::vec2 CounterPosition() const;
    Transform& EffectParent();
    void LaunchCoin(const FlyingCoin::Flight& flight, const char* label);

    EffectOverlayHooks hooks_;
    EffectQueue textEffects_;
    Ref<FloatingText> lastText_;  // the newest "+amount", while it plays
    double lastTextAmount_ = 0.0;
    EffectQueue coinEffects_;
    Random random_;
    Lifetime lifetime_;
    int coinsInFlight_ = 0;
    bool startedUp_ = false;
};

}  // namespace sinkhole
