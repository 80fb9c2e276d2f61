#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

class btCollisionObject;

namespace spinwright {

// A shape for casts and triggers, in its object's own frame. Queries see it where it is now, and only
// while it is enabled. Nothing is pushed or stopped by one.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    Bounds WorldBounds() const;
    // The shape in its current size and place, for the physics library.
    btCollisionObject& Body() const;

    // A trigger reports the colliders that enter and leave it.
    bool is_trigger = false;
    Vec3 center{0};

protected:
    struct Shape;

    virtual Bounds LocalBounds() const = 0;
    // Everything but the scale that the shape is made from; a change has it made again.
    virtual Vec3 Dimensions() const = 0;
    virtual void MakeShape(Shape& shape, Vec3 scale) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    mutable std::unique_ptr<Shape> shape_;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 box_size = Vec3(1), Vec3 box_center = Vec3(0)) : size(box_size) {
        center = box_center;
    }

    Vec3 size;

private:
    Bounds LocalBounds() const override { return {-size / 2.0f, size / 2.0f}; }
    Vec3 Dimensions() const override { return size; }
    void MakeShape(Shape& shape, Vec3 scale) const override;
};

// Upright. The height includes the caps, so one no higher than it is wide is a sphere.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float capsule_radius = 0.5f, float capsule_height = 1)
        : radius(capsule_radius), height(capsule_height) {}

    float radius;
    float height;

private:
    Bounds LocalBounds() const override;
    Vec3 Dimensions() const override { return {radius, height, 0}; }
    void MakeShape(Shape& shape, Vec3 scale) const override;
};

// A surface of triangles, which rays hit exactly and only from the front. It is hollow, so as a
// trigger it feels only what touches the surface.
class MeshCollider final : public Collider {
public:
    void SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> triangles);

private:
    Bounds LocalBounds() const override { return bounds_; }
    Vec3 Dimensions() const override { return {revision_, 0, 0}; }
    void MakeShape(Shape& shape, Vec3 scale) const override;

    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
    int revision_ = 0;
};

// Moves its object at a set velocity, a fixed step at a time.
class RigidBody final : public Component {
public:
    Vec3 velocity{0};

private:
    void OnFixedStep() override;
};

}  // namespace spinwright
