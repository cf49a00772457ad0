// GameData.cpp: the default skin table and the readers of the skin arrays that cope with short arrays.
#include "base/data/GameData.h"

namespace sinkhole {

// Supplies the built-in advertisement count of each skin and reads or writes a player's saved
// counts per skin. Indexes outside 0..26 are turned away first, and one past the end of a saved
// array gets a fallback value instead of an out-of-bounds read.
const std::vector<int>& DefaultSkinAdsCount() {
    static const std::vector<int> kDefault = {1, 1, 1, 0, 1, 4, 1, 3, 1, 2, 3, 2, 3, 2,
                                              3, 2, 3, 1, 2, 3, 1, 2, 2, 2, 2, 2, 4};
    return kDefault;
}

int UserData::AdsNeededForSkin(int skin) const {
    if (skin < 0 || skin >= kSkinCount) return 0;
    const auto index = static_cast<size_t>(skin);
    // The default table has 27 entries, one per valid skin, so the check above covers it too.
    return index < SkinAdsCount.size() ? SkinAdsCount[index] : DefaultSkinAdsCount()[index];
}

int UserData::AdsWatchedForSkin(int skin) const {
    if (skin < 0 || skin >= kSkinCount) return 0;
    const auto index = static_cast<size_t>(skin);
    return index < SkinAdsWatched.size() ? SkinAdsWatched[index] : 0;
}

void UserData::SetAdsWatchedForSkin(int skin, int count) {
    if (skin < 0 || skin >= kSkinCount) return;
    const auto index = static_cast<size_t>(skin);
    if (SkinAdsWatched.size() <= index) SkinAdsWatched.resize(index + 1, 0);
    SkinAdsWatched[index] = count;
}

}  // namespace sinkhole
