/*
 * Keeps a Bullet collision object for each collider, for casts and triggers to test against.
 * Enabling a collider enters it in the list that queries walk, and disabling takes it out. Body
 * builds the shape on first use and again when Dimensions or the world scale has changed, while
 * the placement is refreshed on every call. RigidBody is separate and just moves its object.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_time.h"
#include "engine/physics/bullet.h"
#include "engine/scene/instances.h"

namespace spinwright {
namespace {

// The library rounds shapes off by its margin, and its default is as thick as a blade.
constexpr float kMargin = 0.001f;

}  // namespace

// The order matters: body points to geometry, which may point to triangles, and members are
// destroyed from the last to the first.
struct Collider::Shape {
    Vec3 dimensions, scale;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> geometry;
    btCollisionObject body;
};

// Defined here because the owning pointer needs the complete Shape, which the header only
// declares.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
    Instances<Collider>::Add(*this);
}

void Collider::OnDisable() {
    Instances<Collider>::Remove(*this);
}

Bounds Collider::WorldBounds() const {
    const Bounds local = LocalBounds();
    // The offset is added before the transform, so it turns and scales with the object.
    return Bounds{local.min + center, local.max + center}.Transformed(Object().WorldMatrix());
}

btCollisionObject& Collider::Body() const {
    // A mirrored object has a negative scale, but the shape's sizes must stay positive.
    const Vec3 scale = glm::abs(Object().WorldScale());
    if (!shape_ || shape_->dimensions != Dimensions() || shape_->scale != scale) {
        // Rebuilding destroys the old body, so a reference from an earlier call must not be kept
        // across a change of size or scale.
        shape_ = std::make_unique<Shape>();
        shape_->dimensions = Dimensions();
        shape_->scale = scale;
        MakeShape(*shape_, scale);
        shape_->geometry->setMargin(kMargin);
        shape_->body.setCollisionShape(shape_->geometry.get());
    }
    shape_->body.setWorldTransform(BulletPlacement(Object().ToWorld(center), Object().Rotation()));
    return shape_->body;
}

void BoxCollider::MakeShape(Shape& shape, Vec3 scale) const {
    // Bullet takes half the size: a side of 2 at scale 3 gives 3.
    shape.geometry = std::make_unique<btBoxShape>(ToBullet(size * scale / 2.0f));
}

Bounds CapsuleCollider::LocalBounds() const {
    const Vec3 half{radius, std::max(radius, height / 2), radius};
    return {-half, half};
}

void CapsuleCollider::MakeShape(Shape& shape, Vec3 scale) const {
    // A capsule cannot be oval, so the wider of the two horizontal scales sets its radius.
    // Bullet's height leaves out the caps: radius 0.5 and height 2 give 1, and a height of 0.8
    // gives 0, a sphere.
    const float scaled_radius = radius * std::max(scale.x, scale.z);
    shape.geometry =
        std::make_unique<btCapsuleShape>(scaled_radius, std::max(0.0f, height * scale.y - 2 * scaled_radius));
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    bounds_ = vertices_.empty() ? Bounds{} : Bounds{vertices_.front(), vertices_.front()};
    for (const Vec3& vertex : vertices_) bounds_.Include(vertex);
    // The revision stands in for the mesh in Dimensions, so the next Body call builds the new
    // surface.
    ++revision_;
}

void MeshCollider::MakeShape(Shape& shape, Vec3 scale) const {
    if (triangles_.size() < 3) {
        shape.geometry = std::make_unique<btEmptyShape>();
        return;
    }
    const auto corner = [&](std::size_t i) { return ToBullet(vertices_.at(triangles_[i]) * scale); };
    shape.triangles = std::make_unique<btTriangleMesh>();
    // Indices left over after the last full three are ignored: 7 of them make 2 triangles.
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        shape.triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    shape.geometry = std::make_unique<btBvhTriangleMeshShape>(shape.triangles.get(), true);
}

void RigidBody::OnFixedStep() {
    Object().SetPosition(Object().Position() + velocity * GameTime::Delta());
}

}  // namespace spinwright
