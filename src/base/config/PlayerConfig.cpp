// PlayerConfig.cpp: reads and checks the hole template name and the skin list.
#include "base/config/PlayerConfig.h"

#include "base/config/ConfigError.h"
#include "base/config/JsonFields.h"

namespace sinkhole {

// Reads the hole template name and the skin list, then checks in a separate Validate pass that the
// name is present and the skin count is right. ReadFields clears the old skins first, so reading
// again replaces them instead of appending.
void PlayerConfig::ReadFields(const JsonFields& f) {
    sourceFile = f.File();
    playerTemplate = f.String("playerTemplate", "");
    skinDetail.clear();
    for (const JsonFields& skin : f.ObjectList("skinDetail")) {
        SkinDetail detail;
        // A skin without an icon colour keeps the default from SkinDetail, which is white.
        detail.skinIcon = skin.Color("skinIcon", detail.skinIcon);
        detail.increaseScale = skin.Float("increaseScale", 0.0f);
        detail.increaseSpeed = skin.Float("increaseSpeed", 0.0f);
        detail.increaseCapacity = skin.Float("increaseCapacity", 0.0f);
        detail.increaseIncome = skin.Float("increaseIncome", 0.0f);
        for (const char* key : {"increaseScale", "increaseSpeed", "increaseCapacity", "increaseIncome"}) {
            // A missing bonus reads as 0 and passes; -0.1 is reported under its own key.
            if (skin.Float(key, 0.0f) < 0.0f) skin.Fail(key, "must not be negative");
        }
        skinDetail.push_back(detail);
    }
}

void PlayerConfig::Validate() const {
    if (playerTemplate.empty())
        throw ConfigError(sourceFile, "/playerTemplate", "the hole template name is missing");
    if (static_cast<int>(skinDetail.size()) != kSkinCount) {
        throw ConfigError(
            sourceFile, "/skinDetail",
            "must list " + std::to_string(kSkinCount) + " skins, found " + std::to_string(skinDetail.size()));
    }
}

}  // namespace sinkhole
