// ShapeBuilder.cpp: Shape descriptions to Bullet shapes.
#include "platform/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "platform/log/Log.h"
#include "platform/physics/BulletMath.h"

namespace sinkhole::physics {

// Turns a plain shape description into Bullet shapes and keeps the memory they refer to. Build
// picks the Bullet class by kind and calls itself for compound parts; a wide box goes through
// Tiled and comes back as a compound. Bullet keeps raw pointers to child shapes and mesh arrays,
// so the result owns them and can only be moved, which leaves those addresses as they were. The
// special members are defined here because the header only declares the Bullet types, and
// unique_ptr needs the full type to delete them.
BuiltShape::BuiltShape() = default;
BuiltShape::~BuiltShape() = default;
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
BuiltShape& BuiltShape::operator=(BuiltShape&&) noexcept = default;

namespace {

constexpr float kMinSize = 0.001f;

// Raises zero and negative sizes to kMinSize, so the shapes built from them have some volume.
float Positive(float v) {
    return std::max(v, kMinSize);
}

// The comparison is exact, so a tiny offset keeps the compound. A mesh is refused so that it
// reaches the loop in Build that skips it with a warning.
bool OnlyInPlace(const CompoundChild& child) {
    return child.position == glm::vec3(0.0f) && child.rotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) &&
           child.shape.kind != Shape::Kind::TriangleMesh;
}

}  // namespace

// Needs positive half extents, which Build ensures, so there is at least one tile on each axis.
// With h.x = 20 and kTileHalf = 8, ceil(2.5) gives 3 tiles of half width 6.67.
BuiltShape BuiltShape::Tiled(glm::vec3 h) {
    // Contacts against a box hundreds of units long are computed far from its centre and never settle,
    // so the props resting on a long ground would never sleep: a wide box is built of tiles instead.
    const int nx = static_cast<int>(std::ceil(h.x / kTileHalf));
    const int nz = static_cast<int>(std::ceil(h.z / kTileHalf));
    const glm::vec3 tile(h.x / static_cast<float>(nx), h.y, h.z / static_cast<float>(nz));
    BuiltShape out;
    auto compound = std::make_unique<btCompoundShape>(true, nx * nz);
    out.parts_.reserve(static_cast<std::size_t>(nx * nz));
    for (int i = 0; i < nx; ++i) {
        for (int k = 0; k < nz; ++k) {
            BuiltShape part;
            part.shape_ = std::make_unique<btBoxShape>(ToBt(tile));
            out.parts_.push_back(std::move(part));
            // Tile i has its centre 2i + 1 half widths from the low edge: for h.x = 20 and 3 tiles
            // that is -13.33, 0 and 13.33.
            const glm::vec3 at(-h.x + tile.x * static_cast<float>(2 * i + 1), 0.0f,
                               -h.z + tile.z * static_cast<float>(2 * k + 1));
            btTransform place;
            place.setIdentity();
            place.setOrigin(ToBt(at));
            compound->addChildShape(place, out.parts_.back().Get());
        }
    }
    out.shape_ = std::move(compound);
    // A non-zero value here is what makes Tiled() true and keeps the size of the whole box.
    out.tiledHalf_ = h;
    return out;
}

BuiltShape BuiltShape::Build(const Shape& shape) {
    BuiltShape out;
    switch (shape.kind) {
        case Shape::Kind::Box: {
            glm::vec3 h(Positive(shape.halfExtents.x), Positive(shape.halfExtents.y),
                        Positive(shape.halfExtents.z));
            // Height plays no part. Half extents of 20 by 2 become tiles, while 20 by 0.5 is thin
            // enough to stay one box.
            if (std::max(h.x, h.z) > kTileHalf && std::min(h.x, h.z) > kThinHalf) {
                out = Tiled(h);
                break;
            }
            out.shape_ = std::make_unique<btBoxShape>(ToBt(h));
            break;
        }
        case Shape::Kind::Sphere:
            out.shape_ = std::make_unique<btSphereShape>(Positive(shape.radius));
            break;
        case Shape::Kind::Capsule: {
            // Radius 0.5 and height 2 leave a straight part of 1. A height below the diameter
            // leaves 0, which is a sphere.
            float r = Positive(shape.radius);
            // Bullet measures a capsule by the straight part between its caps.
            out.shape_ = std::make_unique<btCapsuleShape>(r, std::max(0.0f, shape.height - 2.0f * r));
            break;
        }
        case Shape::Kind::Cylinder: {
            float r = Positive(shape.radius);
            // Bullet takes half extents for a cylinder, so the full height is halved.
            out.shape_ = std::make_unique<btCylinderShape>(btVector3(r, Positive(shape.height) * 0.5f, r));
            break;
        }
        case Shape::Kind::ConvexHull: {
            auto hull = std::make_unique<btConvexHullShape>();
            // Passing false puts off the bounds update, which is then done once after the last
            // point.
            for (const glm::vec3& p : shape.points) hull->addPoint(ToBt(p), false);
            if (shape.points.empty()) {
                log::Warn("physics", "convex hull with no points; using a point-sized hull");
                hull->addPoint(btVector3(0, 0, 0), false);
            }
            hull->recalcLocalAabb();
            out.shape_ = std::move(hull);
            break;
        }
        case Shape::Kind::Compound: {
            // One part in place is that part: a plain shape's contacts cost far less than a compound's.
            if (shape.children.size() == 1 && OnlyInPlace(shape.children.front())) {
                out = Build(shape.children.front().shape);
                break;
            }
            auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(shape.children.size()));
            out.parts_.reserve(shape.children.size());
            for (const CompoundChild& child : shape.children) {
                if (child.shape.kind == Shape::Kind::TriangleMesh) {
                    log::Warn("physics", "a triangle mesh cannot be part of a compound; part skipped");
                    continue;
                }
                // The compound holds only a pointer to the child, so the part is stored in parts_
                // first and lives as long as the compound.
                out.parts_.push_back(Build(child.shape));
                compound->addChildShape(ToBt(child.position, child.rotation), out.parts_.back().Get());
            }
            out.shape_ = std::move(compound);
            break;
        }
        case Shape::Kind::TriangleMesh: {
            out.isMesh_ = true;
            out.vertices_.reserve(shape.points.size() * 3);
            for (const glm::vec3& p : shape.points) {
                out.vertices_.push_back(p.x);
                out.vertices_.push_back(p.y);
                out.vertices_.push_back(p.z);
            }
            std::size_t triangles = shape.indices.size() / 3;
            // Indices after the last full triangle are dropped: 7 indices give 2 triangles and 6
            // entries.
            for (std::size_t i = 0; i < triangles * 3; ++i) {
                std::uint32_t index = shape.indices[i];
                // An index past the last vertex becomes 0, so Bullet never reads outside the
                // vertex array.
                if (index >= shape.points.size()) index = 0;
                out.indices_.push_back(static_cast<int>(index));
            }
            if (triangles == 0 || shape.points.empty()) {
                log::Warn("physics", "triangle mesh with no triangles; using a flat box");
                out.isMesh_ = false;
                out.shape_ = std::make_unique<btBoxShape>(btVector3(kMinSize, kMinSize, kMinSize));
                break;
            }
            // Bullet reads the vertices and indices in place. Both vectors must be complete by
            // now, since a later push could move their buffers.
            auto mesh = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(triangles), out.indices_.data(), static_cast<int>(3 * sizeof(int)),
                static_cast<int>(shape.points.size()), out.vertices_.data(),
                static_cast<int>(3 * sizeof(float)));
            out.shape_ = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
            out.meshInterface_ = std::move(mesh);
            break;
        }
    }
    return out;
}

}  // namespace sinkhole::physics
