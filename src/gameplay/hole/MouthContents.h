// MouthContents.h: what the props through the hole's mouth, not caught by the holder yet, are worth.
#pragma once

namespace sinkhole {

// A save pays their money and counts their level progress, since they are not restored as standing props.
struct MouthContents {
    double money = 0.0;  // their sale value
    float progress = 0.0f;  // the level progress the holder adds when it catches them
};

}  // namespace sinkhole
