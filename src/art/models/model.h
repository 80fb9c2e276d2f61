#pragma once

#include <map>

#include "art/materials/paints.h"
#include "art/models/shapes.h"
#include "engine/scene/scene_object.h"

namespace spinwright::art {

// Where a piece goes: scaled, then turned by Euler angles, then moved.
struct Pose {
    Vec3 at{0};
    Vec3 turn{0};
    float scale = 1;
    Vec3 stretch{1};

    Mat4 Matrix() const;
};

// Painted shapes, merged into one mesh for each finish, so that a furnished room takes ten draw calls:
//     Model stool;
//     stool.Add(Cylinder(0.3f, 0.06f), paint::kOak, {.at = {0, 0.5f, 0}}).Shadow({0, 0, 0}, {0.5f, 0.5f});
//     room.Add(stool, {.at = {2, 0, 1}}).Place(scene, "Room");
class Model {
public:
    Model& Add(const Mesh& shape, Paint paint, const Pose& pose = {});
    Model& Add(const Model& part, const Pose& pose = {});
    // A soft patch of shade lying on a level surface, with these radii along x and z.
    Model& Shadow(Vec3 center, Vec2 radii, float darkness = 0.6f);
    // A glow in the air, which faces every camera. The colour's alpha is its strength.
    Model& Halo(Vec3 center, float radius, Color color);
    // Draws `coarser`, the same model built under CoarserShapes, in this one's place while the placed model
    // is narrower on screen than so many pixels. The coarsest goes first. A part that is added to another
    // model leaves its stand-ins behind.
    Model& StandIn(float below_pixels, Model coarser);

    // Adds a child that shows the model, with a mesh renderer under it for each finish.
    SceneObject& Place(SceneObject& parent, std::string name, const Pose& pose = {}) const;

private:
    // Where a shape starts in its finish's mesh, and how far its grain is moved.
    struct Piece {
        std::size_t first;
        Vec2 shift;
    };
    struct Coarser {
        float below_pixels;
        std::map<Finish, Mesh> meshes;
    };
    struct Glow {
        Vec3 center;
        float radius;
        Color color;
    };

    Mesh HaloCards() const;

    std::map<Finish, Mesh> meshes_;
    std::map<Finish, std::vector<Piece>> pieces_;
    std::vector<Coarser> stand_ins_;
    std::vector<Glow> halos_;
};

// What `build` returns, with what it returns under CoarserShapes(share, outline) as its stand-in below so
// many pixels.
template <class Build>
Model WithStandIn(float below_pixels, float share, float outline, const Build& build) {
    Model model = build();
    const CoarserShapes coarser(share, outline);
    model.StandIn(below_pixels, build());
    return model;
}

}  // namespace spinwright::art
