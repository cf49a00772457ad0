// BuffConfig.h: the buff pick-ups' configuration: the progress points that drop them and their templates.
#pragma once

#include <string>
#include <vector>

namespace sinkhole {

class JsonFields;

class BuffConfig {
public:
    enum class BuffType { SPEEDBUFF = 0, SCALEBUFF = 1, CAPACITYBUFF = 2, SPECIALBUFF = 3 };
    static constexpr int kBuffTypeCount = 4;

    std::string sourceFile;
    // One map template per BuffType, in its order: speed, scale, capacity, special.
    std::vector<std::string> buffTemplates;
    // Fractions of a level (ascending) at which a pick-up drops, on every level but the first.
    std::vector<float> buffSpawningLevel;

    void ReadFields(const JsonFields& fields);
    // A template list shorter than the four types, an empty template name or points that are not
    // ascending fractions in (0, 1] fail with a ConfigError naming the file.
    void Validate() const;
    // The template of a type; null for a value outside the four types. Throws std::out_of_range when the
    // list is shorter than the type's index.
    const std::string* GetBuffTemplate(BuffType type) const;
};

}  // namespace sinkhole
