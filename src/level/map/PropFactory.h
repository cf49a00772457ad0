// PropFactory.h: turns prop descriptions into runtime templates, once per prop.
#pragma once

#include <filesystem>
#include <string>

#include "base/config/PropDescription.h"
#include "platform/runtime/FieldCodec.h"

namespace sinkhole {

class ObstacleConfig;
class TemplateLibrary;

// A prop template: the root carries the tag, a compound Collider of the description's collider list (a
// lone unturned part as its plain shape, the Collider's centre where the part stands),
// a Rigidbody of its mass, an ObstacleBehavior with its tier, template index and sale colour, and one
// MeshRenderer of the drawn parts merged into one mesh (each part placed, turned and coloured in its
// vertices; shared by every prop of the kind); its one child "ContactShadow" is the soft disc under the
// prop that a frame without a shadow map draws (the low preset).
class PropFactory {
public:
    static constexpr const char* kContactShadowName = "ContactShadow";
    static constexpr float kContactShadowSpread = 1.6f;  // the disc's size against the collider's footprint
    static constexpr float kContactShadowDarkness = 0.5f;
    // The template's JSON (its name is the description's name); `behavior` is the prop component's type.
    static Json TemplateJson(const PropDescription& prop, int itemIndex,
                             const char* behavior = "ObstacleBehavior");
    // The seasonal maps' props are templates of their own, "halloween_<name>", carrying the index of
    // the seasonal list and the seasonal prop component, so a seasonal level saves and restores through that
    // list and prices its props by the seasonal economy.
    static constexpr const char* kHalloweenPrefix = "halloween_";

    // Reads every prop named in the obstacle lists from `propFolder` and adds its template to the
    // library (seasonal ones under the prefix); a template already there is left alone.
    // Returns how many templates were added. Throws ConfigError or TemplateError.
    static int BuildAll(TemplateLibrary& library, const ObstacleConfig& obstacles,
                        const std::filesystem::path& propFolder);
};

}  // namespace sinkhole
