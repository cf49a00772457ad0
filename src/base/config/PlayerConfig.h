// PlayerConfig.h: the hole's template and the skins' icons and stat bonuses.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace sinkhole {

class JsonFields;

// One skin: its shop icon (a plain coloured disc until skins get pictures) and the bonuses it grants.
struct SkinDetail {
    glm::vec4 skinIcon{1.0f};
    float increaseScale = 0.0f;
    float increaseSpeed = 0.0f;
    float increaseCapacity = 0.0f;
    float increaseIncome = 0.0f;
};

class PlayerConfig {
public:
    static constexpr int kSkinCount = 27;

    void ReadFields(const JsonFields& fields);
    // The hole template is named and there is one skin per skin index.
    void Validate() const;

    std::string sourceFile = "player.json";
    std::string playerTemplate;
    std::vector<SkinDetail> skinDetail;
};

}  // namespace sinkhole
