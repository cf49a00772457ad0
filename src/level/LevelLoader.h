// LevelLoader.h: keeps the two live maps (the one played and the preview beyond its exit) and moves the
// hole between them.
#pragma once

#include <functional>

#include "level/LevelContext.h"
#include "level/LevelFlowSwitches.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

class ILevelHole;
class MapController;
class MapFlow;

class LevelLoader : public Component {
public:
    LevelLoader(const LevelContext& context, ILevelHole* hole) : context_(context), hole_(hole) {}

    // The scene's hole, made once from the player template; null (with a log line) when the template
    // is missing or carries no component that is a hole.
    static ILevelHole* SpawnHole(World& world, const std::string& playerTemplate);

    ILevelHole* Hole() const { return hole_; }
    MapFlow* MainMap() const { return main_.Get(); }
    MapFlow* PreviewMap() const { return preview_.Get(); }
    // When off, an even level previews the next normal map instead of its bonus map.
    bool bonusLevelsPlayable = kBonusLevelsPlayable;

    // Builds the saved level (a level in progress from the snapshot), puts the hole on its start and
    // holds it until play starts.
    void FirstTimeLoad();
    // Replaces both maps: the main map of `levelToLoad` (-1: the runtime level) and its preview.
    virtual void LoadNextLevelPlatform(int levelToLoad = -1, bool firstTimeLoad = false);
    // Replaces both maps: the bonus map of the runtime level and the preview of the level after it.
    virtual void LoadBonusLevelPlatform();
    // The hole walks from the main map's exit onto the preview's start, asking for the bridge on the
    // way, then `onComplete` runs.
    void TransitionToNewMap(std::function<void()> onComplete, std::function<void()> buildBridge = {});

protected:
    // A bonus map gets the bonus map's flow (BonusLevelMapController), any other the one AddFlow gives.
    MapFlow& BuildMap(const std::string& mapTemplate, bool bonusMap = false);
    // The map's part in the flow, added to every map this loader builds but the bonus maps.
    virtual MapFlow& AddFlow(MapController& map);
    void DestroyMaps();
    void ResetHole();
    int RuntimeLevel() const;

    LevelContext context_;
    ILevelHole* hole_;
    Ref<MapFlow> main_;
    Ref<MapFlow> preview_;
};

}  // namespace sinkhole
