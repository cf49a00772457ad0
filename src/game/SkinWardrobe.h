// SkinWardrobe.h: owning and wearing hole skins in one place, for the shop, the special offer, the chest's
// skin gifts and the seasonal prize.
#pragma once

namespace sinkhole {

class GameManager;
struct UserData;

// A skin index of the saved skin table (0..26); negative indexes and those past the end are not.
bool IsSkinIndex(int skin);
// Owned: its watched advertisements reached the ones it needs (skins that need none are owned from the
// start). False for an index outside the table.
bool IsSkinOwned(const UserData& user, int skin);

// Each of these changes the saved data and saves it at once (a kill right after loses nothing); each does
// nothing and returns false for an index outside the table, or without a game manager's data.
//
// One advertisement watched for `skin`: its watched count goes up by one. True when that made it owned.
bool AddSkinAdWatched(GameManager& game, int skin);
// `skin` becomes owned and worn (RuntimeData::CurrentSkin, which the hole follows and which is saved as
// CurrentOutfit).
bool ClaimSkin(GameManager& game, int skin);
// Wears an owned skin; false (and nothing changes) when it is not owned.
bool WearSkin(GameManager& game, int skin);

}  // namespace sinkhole
