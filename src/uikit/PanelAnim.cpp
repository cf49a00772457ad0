// PanelAnim.cpp: the appear and disappear animations of a panel and their completion steps.
#include "uikit/PanelAnim.h"

#include "platform/runtime/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetSystem.h"
#include "uikit/UIPanel.h"
#include "uikit/UiTweens.h"

namespace sinkhole {

// Plays a panel's appear and disappear animations by fading rootGraphic and moving or scaling the
// popup box or, without one, the panel's root. Setup has to run first, with the panel at rest,
// because it records the positions that the animations start from or return to. StartAnimIn and
// StartAnimOut deal with tweens left from an earlier run before starting their own. One
// full-length tween carries the completion, and OnAnimOutComplete ends by hiding the panel.
bool PanelAnim::UsePopupAnim() const {
    const bool in = animIn != AnimInType::None && animIn != AnimInType::FadeAlpha;
    const bool out = animOut != AnimOutType::None && animOut != AnimOutType::FadeAlpha;
    return in || out;
}

// Tells whether StartAnimOut will reach OnAnimOutComplete, and so Hide. It mirrors the cases
// there: None starts no tween, FadeAlpha needs rootGraphic, and the others have a box or the root
// to animate. A new type must be handled in both places.
bool PanelAnim::HidesWhenOutEnds() const {
    if (animOut == AnimOutType::None) return false;
    if (animOut == AnimOutType::FadeAlpha) return rootGraphic != nullptr;
    return true;
}

Transform& PanelAnim::RootTransform() const {
    return target_ ? target_->Root().GetTransform() : GetTransform();
}

glm::vec2 PanelAnim::ScreenSize() const {
    const ui::WidgetSystem* system = ui::WidgetSystem::Of(GetWorld());
    // Without a widget system the fixed reference size is used, so a sliding root still has a
    // distance to cover.
    return system ? system->Map().reference : ui::kReferenceResolution;
}

void PanelAnim::Setup(UIPanel& target) {
    target_ = &target;
    initLocalPosition_ =
        (UsePopupAnim() && popup) ? popup->GetTransform().LocalPosition() : GetTransform().LocalPosition();
    // Kept apart from the popup's position, because the root is what slides when there is no popup
    // box.
    rootRestPosition_ = RootTransform().LocalPosition();
}

// How far the box must move each way to lie just outside the root rect, measured from where it is
// now, so callers put it at rest first. For a root 1000 by 2000 centred on (0, 0) and a box 600 by
// 400 centred on (0, 100), top is -100 + 1000 + 200 = 1100, bottom 1300, and left and right 800.
PanelAnim::Offsets PanelAnim::PopupOffsets() const {
    ui::RectTransform* rootRect = target_ ? target_->RootRect() : nullptr;
    // With no root rect the distances are zero, so the box stays in place and only a fade can
    // show.
    if (popup == nullptr || rootRect == nullptr) return {0, 0, 0, 0};
    popup->LayoutFromRoot();
    const ui::Rect r = rootRect->CanvasRect();
    const ui::Rect p = popup->CanvasRect();
    const glm::vec2 rc = r.Centre(), pc = p.Centre(), rs = r.Size(), ps = p.Size();
    return Offsets{(rc.y - pc.y) + rs.y / 2 + ps.y / 2, rs.y / 2 - (rc.y - pc.y) + ps.y / 2,
                   rs.x / 2 - (rc.x - pc.x) + ps.x / 2, (rc.x - pc.x) + rs.x / 2 + ps.x / 2};
}

// Needs a non-null rootGraphic. The start alpha is set at once, not after the delay, so a delayed
// fade-in stays invisible while it waits.
void PanelAnim::Fade(float from, float to, float duration, float delay, const tween::EaseSetting& ease,
                     std::function<void()> done) {
    ui::CanvasGroup* group = rootGraphic;
    group->alpha = from;
    UiTween how{group, lifetime_.Watch(), duration, delay, ease, unscaleTime, std::move(done)};
    TweenFloat(
        GetWorld(), [group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, to,
        std::move(how));
}

// Moves one coordinate and keeps the others as they are at each update. The caller sets the start
// position beforehand.
void PanelAnim::MoveAxis(Transform& t, int axis, float to, float duration, float delay,
                         const tween::EaseSetting& ease, std::function<void()> done) {
    Transform* tp = &t;
    UiTween how{tp, lifetime_.Watch(), duration, delay, ease, unscaleTime, std::move(done)};
    TweenFloat(
        GetWorld(), [tp, axis] { return tp->LocalPosition()[axis]; },
        [tp, axis](const float& v) {
            glm::vec3 p = tp->LocalPosition();
            p[axis] = v;
            tp->SetLocalPosition(p);
        },
        to, std::move(how));
}

// Reads the whole scale back before changing one component, which lets an x and a y tween with
// different eases share one transform.
void PanelAnim::ScaleAxis(Transform& t, int axis, float to, float duration, float delay,
                          const tween::EaseSetting& ease, std::function<void()> done) {
    Transform* tp = &t;
    UiTween how{tp, lifetime_.Watch(), duration, delay, ease, unscaleTime, std::move(done)};
    TweenFloat(
        GetWorld(), [tp, axis] { return tp->LocalScale()[axis]; },
        [tp, axis](const float& v) {
            glm::vec3 s = tp->LocalScale();
            s[axis] = v;
            tp->SetLocalScale(s);
        },
        to, std::move(how));
}

void PanelAnim::ScaleAll(Transform& t, float to, float duration, float delay, const tween::EaseSetting& ease,
                         std::function<void()> done) {
    Transform* tp = &t;
    UiTween how{tp, lifetime_.Watch(), duration, delay, ease, unscaleTime, std::move(done)};
    TweenVec3(
        GetWorld(), [tp] { return tp->LocalScale(); }, [tp](const glm::vec3& s) { tp->SetLocalScale(s); },
        glm::vec3(to), std::move(how));
}

// Alpha, position and scale go back to rest before a case is chosen, so an appear that interrupts
// a disappear inherits nothing from it. With None that reset is all that happens, and
// OnAnimInComplete is not called.
void PanelAnim::StartAnimIn() {
    World& world = GetWorld();
    if (rootGraphic != nullptr) {
        rootGraphic->alpha = 1.0f;
        KillTweens(world, rootGraphic);
    }
    if (popup != nullptr) {
        KillTweens(world, &popup->GetTransform());
        popup->GetTransform().SetLocalPosition(initLocalPosition_);
        popup->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    Transform& root = RootTransform();
    root.SetLocalScale(glm::vec3(1.0f));
    KillTweens(world, &root);
    root.SetLocalPosition(rootRestPosition_);

    auto done = [this] { OnAnimInComplete(); };
    const tween::EaseSetting ease = animInEase.Setting();
    const glm::vec2 screen = ScreenSize();
    switch (animIn) {
        case AnimInType::None:
            return;
        case AnimInType::FromTop:
        case AnimInType::FromBot:
        case AnimInType::FromLeft:
        case AnimInType::FromRight: {
            // Same delay as the move but three quarters of its time, so it ends first; the
            // completion goes with the move.
            if (rootGraphic != nullptr) Fade(0.0f, 1.0f, 0.75f * animInTime, delayAnimIn, {}, nullptr);
            const bool vertical = animIn == AnimInType::FromTop || animIn == AnimInType::FromBot;
            const int axis = vertical ? 1 : 0;
            // Which way the panel starts off the screen: +1 above or right, -1 below or left.
            const float side =
                (animIn == AnimInType::FromTop || animIn == AnimInType::FromRight) ? 1.0f : -1.0f;
            if (popup != nullptr) {
                const Offsets o = PopupOffsets();
                const float d = animIn == AnimInType::FromTop    ? o.top
                                : animIn == AnimInType::FromBot  ? o.bottom
                                : animIn == AnimInType::FromLeft ? o.left
                                                                 : o.right;
                Transform& box = popup->GetTransform();
                glm::vec3 start = initLocalPosition_;
                // For FromLeft with an offset of 800, side is -1 and the box starts 800 left of
                // its rest.
                start[axis] += side * d;
                // Placed now rather than when the tween begins, so the box already waits outside
                // during delayAnimIn.
                box.SetLocalPosition(start);
                MoveAxis(box, axis, initLocalPosition_[axis], animInTime, delayAnimIn, ease, done);
            } else {
                glm::vec3 start = rootRestPosition_;
                // Without a box the whole root starts one screen away: resting at 0 on a screen
                // 1920 high, FromBot starts at y = -1920.
                start[axis] = rootRestPosition_[axis] + side * (vertical ? screen.y : screen.x);
                root.SetLocalPosition(start);
                MoveAxis(root, axis, rootRestPosition_[axis], animInTime, delayAnimIn, ease, done);
            }
            return;
        }
        case AnimInType::FadeAlpha:
            if (rootGraphic != nullptr) Fade(0.0f, 1.0f, animInTime, delayAnimIn, ease, done);
            return;
        case AnimInType::FromScale: {
            if (rootGraphic != nullptr) Fade(0.0f, 1.0f, 0.75f * animInTime, delayAnimIn, {}, nullptr);
            Transform& scaled = popup ? popup->GetTransform() : root;
            scaled.SetLocalScale(glm::vec3(initScale));
            if (!separateAxisAnimIn) {
                ScaleAll(scaled, 1.0f, animInTime, delayAnimIn, ease, done);
            } else {
                // Only the x tween carries `done`; giving it to both would run the completion
                // handlers twice.
                ScaleAxis(scaled, 0, 1.0f, animInTime, delayAnimIn, animInXAxisEase.Setting(), done);
                ScaleAxis(scaled, 1, 1.0f, animInTime, delayAnimIn, animInYAxisEase.Setting(), nullptr);
            }
            return;
        }
    }
}

void PanelAnim::StartAnimOut() {
    World& world = GetWorld();
    if (popup != nullptr) {
        KillTweens(world, &popup->GetTransform());
        popup->GetTransform().SetLocalPosition(initLocalPosition_);
        popup->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    Transform& root = RootTransform();
    // The root's tweens are completed, not killed, and no resting position is written afterwards
    // as is done for the box. This comes before the new tweens on the root, which it would
    // otherwise complete too.
    CompleteTweens(world, &root);

    auto done = [this] { OnAnimOutComplete(); };
    const tween::EaseSetting ease = animOutEase.Setting();
    const glm::vec2 screen = ScreenSize();
    switch (animOut) {
        case AnimOutType::None:
            return;
        case AnimOutType::ToTop:
        case AnimOutType::ToBot:
        case AnimOutType::ToLeft:
        case AnimOutType::ToRight: {
            // The shorter fade has no completion: hiding the panel when it ended would cut off the
            // last quarter of the move.
            if (rootGraphic != nullptr) Fade(1.0f, 0.0f, 0.75f * animOutTime, 0.0f, {}, nullptr);
            const bool vertical = animOut == AnimOutType::ToTop || animOut == AnimOutType::ToBot;
            const int axis = vertical ? 1 : 0;
            const float side =
                (animOut == AnimOutType::ToTop || animOut == AnimOutType::ToRight) ? 1.0f : -1.0f;
            if (popup != nullptr) {
                const Offsets o = PopupOffsets();
                const float d = animOut == AnimOutType::ToTop    ? o.top
                                : animOut == AnimOutType::ToBot  ? o.bottom
                                : animOut == AnimOutType::ToLeft ? o.left
                                                                 : o.right;
                MoveAxis(popup->GetTransform(), axis, initLocalPosition_[axis] + side * d, animOutTime, 0.0f,
                         ease, done);
            } else {
                // The root leaves by only a quarter of the screen, against a full one on the way
                // in: resting at 0 on a screen 1920 high, ToTop ends at y = 480. With a
                // rootGraphic it has already faded out by then.
                const float to = rootRestPosition_[axis] + side * 0.25f * (vertical ? screen.y : screen.x);
                MoveAxis(root, axis, to, animOutTime, 0.0f, ease, done);
            }
            return;
        }
        case AnimOutType::FadeAlpha:
            if (rootGraphic != nullptr) Fade(1.0f, 0.0f, animOutTime, 0.0f, {}, done);
            return;
        case AnimOutType::ToScale: {
            if (rootGraphic != nullptr) Fade(1.0f, 0.0f, 0.75f * animOutTime, 0.0f, {}, nullptr);
            Transform& scaled = popup ? popup->GetTransform() : root;
            scaled.SetLocalScale(glm::vec3(1.0f));
            if (!separateAxisAnimOut) {
                ScaleAll(scaled, targetScale, animOutTime, 0.0f, ease, done);
            } else {
                // As on the way in, `done` goes to one axis, so the handlers and Hide run once.
                ScaleAxis(scaled, 0, targetScale, animOutTime, 0.0f, animOutXAxisEase.Setting(), done);
                ScaleAxis(scaled, 1, targetScale, animOutTime, 0.0f, animOutYAxisEase.Setting(), nullptr);
            }
            return;
        }
    }
}

void PanelAnim::OnAnimInComplete() {
    for (const auto& fn : animInCompletedEvent) {
        if (fn) fn();
    }
}

void PanelAnim::OnAnimOutComplete() {
    // Loops over a copy, because a handler may add or remove handlers, which would invalidate a
    // loop over the member itself.
    const auto events = animOutCompletedEvent;
    for (const auto& fn : events) {
        if (fn) fn();
    }
    // Comes last, so the handlers run before this call hides the panel.
    if (target_ != nullptr) target_->Hide();
}

}  // namespace sinkhole
