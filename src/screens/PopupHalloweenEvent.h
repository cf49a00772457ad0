// PopupHalloweenEvent.h: the seasonal event: four token tasks, the four-piece prize picture, the countdown,
// and the door between the normal game and the seasonal mode.
#pragma once

#include <array>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/time/DelayedCalls.h"
#include "uikit/UIPanel.h"

namespace sinkhole {

namespace ui {
class Image;
class Label;
}  // namespace ui
class QFButton;

// A claimed piece is granted and saved at once (its prize key, one more of the prize skin's four, the
// completion when it is the fourth); its flight into the prize picture only shows it. The door into the
// mode opens only while the event's window is open; the way back is always open.
class PopupHalloweenEvent final : public Panel<PopupHalloweenEvent, UiPanelType::PopupHalloweenEvent> {
public:
    static constexpr int kPrizeSkin = 26;
    static constexpr const char* kCompleteEvent = "complete_hlw_event";

    // Each piece of the prize picture, with the picture names it shows claimed and not yet claimed.
    ui::Image* firstPiece = nullptr;
    std::string firstPieceActive, firstPieceInactive;
    ui::Image* secondPiece = nullptr;
    std::string secondPieceActive, secondPieceInactive;
    ui::Image* thirdPiece = nullptr;
    std::string thirdPieceActive, thirdPieceInactive;
    ui::Image* forthPiece = nullptr;
    std::string forthPieceActive, forthPieceInactive;
    ui::Label* eventCountDown = nullptr;
    QFButton* closeButton = nullptr;
    QFButton* toEventButton = nullptr;
    QFButton* exitEventButton = nullptr;
    bool firstTimeInit = true;

    static PopupHalloweenEvent* Show() { return Panel::Show(); }

    void OnAppear() override;
    void OnDisappear() override;

    // Claims piece `key` (1 to 4) shown by `piece` on its task row; a piece already claimed is not
    // granted again.
    void ClaimPiece(int key, GameObject* piece);
    void OnClaimFirstPiece(GameObject* piece) { ClaimPiece(1, piece); }
    void OnClaimSecondPiece(GameObject* piece) { ClaimPiece(2, piece); }
    void OnClaimThirdPiece(GameObject* piece) { ClaimPiece(3, piece); }
    void OnClaimForthPiece(GameObject* piece) { ClaimPiece(4, piece); }
    void EnterHalloweenMode();
    void ExitHalloweenMode();
    // Writes the countdown now (the routine also does it every second).
    void UpdateCountdown();

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

    // Piece `key` (1 to 4) of the prize picture.
    ui::Image* PieceImage(int key) const;

private:
    void Init();
    void ShowPiece(int key, bool collected);
    void PieceLanded(int key);

    DelayedCallHandle countDownRoutine{};
    bool rewardWaits_ = false;  // the fourth piece was claimed: the skin popup opens when it lands
    Lifetime lifetime_;
};

}  // namespace sinkhole
