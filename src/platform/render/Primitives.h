// Primitives.h: builds the meshes props are made of. Every shape is centred on the origin unless noted.
#pragma once

#include <glm/vec3.hpp>

#include "platform/render/MeshData.h"

namespace sinkhole::render::primitives {

MeshData Box(glm::vec3 size);
// A box whose edges and corners are rounded with the given radius (clamped to half the smallest side).
MeshData RoundedBox(glm::vec3 size, float radius, int cornerSegments = 3);
// Upright along y, from -height/2 to +height/2, with flat caps.
MeshData Cylinder(float radius, float height, int segments = 20);
// Base at y = -height/2, apex at +height/2.
MeshData Cone(float radius, float height, int segments = 20);
MeshData Sphere(float radius, int segments = 20, int rings = 12);
// Upright along y; `height` is the whole length including both hemispheres.
MeshData Capsule(float radius, float height, int segments = 20, int hemisphereRings = 6);
// Lies in the x-z plane around the y axis.
MeshData Torus(float majorRadius, float minorRadius, int segments = 28, int sides = 12);
// Flat at y = 0 facing +y, size along x and z, split into divisions × divisions quads.
MeshData Plane(float sizeX, float sizeZ, int divisions = 1);
// Flat annulus at y = 0 facing +y.
MeshData Ring(float innerRadius, float outerRadius, int segments = 40);
// The inside of the hole's pit: walls of radius 1 from y = 0 down to y = -1 facing inwards, and a floor.
MeshData PitWalls(int segments = 40);

}  // namespace sinkhole::render::primitives
