// WidgetCopy.h: a drawn copy of a widget subtree (rectangles, images, labels, opacity groups; no buttons or
// behaviours).
#pragma once

namespace sinkhole {

class GameObject;
class Transform;

// Copies `source` and its children under `parent`, keeping local poses, rectangles, pictures, texts and
// active flags. Nothing in the copy catches the pointer. The root's rectangle gets the source's laid-out
// size with point anchors, so it looks the same wherever it is placed.
GameObject& CopyWidgetTree(const GameObject& source, Transform& parent);

}  // namespace sinkhole
