// SkinWardrobe.cpp: the saved skin counts, the worn skin and the save after each change.
#include "game/SkinWardrobe.h"

#include "base/data/GameData.h"
#include "game/GameManager.h"
#include "game/RuntimeData.h"
#include "platform/log/Log.h"

namespace sinkhole {
namespace {

// Derives skin ownership from two counts, advertisements watched against advertisements needed, so
// there is no separate owned flag to keep in step. The three changing calls share one path: fetch
// the user data, check the skin, change it, then SaveData.
UserData* UserOf(GameManager& game) {
    return game.data ? &game.data->User : nullptr;
}

// A live RuntimeData must get the value through CurrentSkin, whose write-back carries it to
// CurrentOutfit; writing the saved member alone would leave the observable and its listeners on
// the old skin.
void Wear(GameManager& game, int skin) {
    if (game.RuntimeData) {
        game.RuntimeData->CurrentSkin.Set(skin);
    } else if (UserData* user = UserOf(game)) {
        user->CurrentOutfit = skin;
    }
}

}  // namespace

bool IsSkinIndex(int skin) {
    return skin >= 0 && skin < kSkinCount;
}

bool IsSkinOwned(const UserData& user, int skin) {
    return IsSkinIndex(skin) && user.AdsWatchedForSkin(skin) >= user.AdsNeededForSkin(skin);
}

bool AddSkinAdWatched(GameManager& game, int skin) {
    UserData* user = UserOf(game);
    if (user == nullptr || !IsSkinIndex(skin)) return false;
    // Taken before the count rises so that only the crossing reports true: with 3 needed, going
    // from 2 to 3 returns true, from 3 to 4 false.
    const bool ownedBefore = IsSkinOwned(*user, skin);
    user->SetAdsWatchedForSkin(skin, user->AdsWatchedForSkin(skin) + 1);
    log::Info("skins", "skin ", skin, ": ", user->AdsWatchedForSkin(skin), "/", user->AdsNeededForSkin(skin),
              " advertisements watched");
    game.SaveData();
    return !ownedBefore && IsSkinOwned(*user, skin);
}

bool ClaimSkin(GameManager& game, int skin) {
    UserData* user = UserOf(game);
    if (user == nullptr || !IsSkinIndex(skin)) return false;
    // Raised only when short, so a count already above the need is not lowered.
    if (!IsSkinOwned(*user, skin)) user->SetAdsWatchedForSkin(skin, user->AdsNeededForSkin(skin));
    Wear(game, skin);
    game.SaveData();
    return true;
}

bool WearSkin(GameManager& game, int skin) {
    UserData* user = UserOf(game);
    if (user == nullptr || !IsSkinOwned(*user, skin)) return false;
    Wear(game, skin);
    game.SaveData();
    return true;
}

}  // namespace sinkhole
