// PopupRate.cpp: the stars, the store page and the two answers.
#include "screens/PopupRate.h"

#include <string>

#include "feedback/AudioAssistant.h"
#include "feedback/QFVibrate.h"
#include "game/AnalyticManager.h"
#include "game/GameContext.h"
#include "game/GameManager.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"
#include "platform/ui/Image.h"
#include "uikit/QFButton.h"

namespace sinkhole {

// Asks for a star rating and handles the two answers. starCount holds the index of the last lit
// star, from 0 to 4, so it is one less than the number of stars. OnClickRate changes it and
// redraws, and OnClickConfirm reads it to decide whether to open the store page. Confirming marks
// the user as rated and saves; refusing only logs the answer and closes.
void PopupRate::OnAppear() {
    if (Instance() != this) {
        Show();
        return;
    }
    UIPanel::OnAppear();
    // Index 4 is the fifth star, so the popup opens with all five lit and confirming without a
    // choice counts as five.
    starCount = 4;
    DrawStars();
}

void PopupRate::DrawStars() {
    for (std::size_t i = 0; i < imgStar.size(); ++i) {
        // The chosen star is included: a starCount of 2 lights stars 0, 1 and 2, three in all.
        if (imgStar[i] != nullptr) imgStar[i]->colour = static_cast<int>(i) <= starCount ? kLit : kUnlit;
    }
}

void PopupRate::OnClickRate(int index) {
    if (index < 0 || index > 4) return;
    QFVibrate::Haptic(QfHapticTypes::SoftImpact);
    starCount = index;
    DrawStars();
}

void PopupRate::OnClickConfirm() {
    Close();
    // Only index 4 passes, so four stars (index 3) do not open the store page.
    if (starCount > 3) {
        const GameContext* context = GetWorld().GetService<GameContext>();
        const std::string page =
            context != nullptr && !context->keys.StorePage.empty()
                ? context->keys.StorePage + context->gameSetting.packageName
                : std::string();
        // A null context also gives an empty page, so the branches after this one can use context
        // without testing it again.
        if (page.empty()) {
            log::Info("rate", "no store page set: nothing opens");
        } else if (context->openAddress) {
            context->openAddress(page);
        } else {
            log::Info("rate", "nothing here opens the store page");
        }
    }
    if (GameManager* game = GameManager::Existing(); game != nullptr && game->data) {
        // Set for any number of stars, and also when no store page could be opened.
        game->data->User.Rated = true;
        game->SaveData();
    }
    AnalyticManager::LogEvent(AnalyticEvent::rateAction, "value", "Yes");
}

void PopupRate::OnClickCancel() {
    AnalyticManager::LogEvent(AnalyticEvent::rateAction, "value", "No");
    Close();
}

void PopupRate::OnDisappear() {
    // Played here and not in the click handlers, so both answers share one sound.
    AudioAssistant::Shot(TypeSound::Button);
    Panel::OnDisappear();
}

void PopupRate::RegisterEvent() {
    if (rateButton) rateButton->AddListener([this] { OnClickConfirm(); }, this);
    if (refuseButton) refuseButton->AddListener([this] { OnClickCancel(); }, this);
    for (std::size_t i = 0; i < starButtons.size(); ++i) {
        if (starButtons[i] != nullptr)
            starButtons[i]->AddListener([this, i] { OnClickRate(static_cast<int>(i)); }, this);
    }
}

void PopupRate::UnregisterEvent() {
    for (QFButton* button : {rateButton, refuseButton}) {
        if (button != nullptr) button->RemoveListenersOf(this);
    }
    for (QFButton* button : starButtons) {
        if (button != nullptr) button->RemoveListenersOf(this);
    }
}

}  // namespace sinkhole
