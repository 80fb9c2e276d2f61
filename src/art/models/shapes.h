#pragma once

#include <vector>

#include "engine/render/mesh.h"

// Meshes with normals and texture coordinates. A grain runs along each shape's length.
namespace spinwright::art {

using Outline = std::vector<Vec2>;

// A curve through the points, with `steps` pieces between two of them. A point given twice is a corner.
Outline Smooth(const Outline& points, int steps = 4);
// Counter-clockwise, starting on the x axis.
Outline Circle(float radius, int points = 32);

// Turns a profile of (radius, height) about the y axis. The outside is on the right of the profile's
// way, so a solid is described from the bottom up. Sharp bends stay sharp.
Mesh Lathe(const Outline& profile, int segments = 24);
// Stands on the origin.
Mesh Cylinder(float radius, float height, float bevel = 0, int segments = 16);
Mesh Sphere(float radius, int segments = 16);
// Lies around the y axis.
Mesh Torus(float radius, float thickness, int segments = 32);

// A counter-clockwise outline in the xy plane, filled and facing -z.
Mesh Plate(const Outline& outline);
// The same with a thickness, centred on z = 0, and bevelled edges.
Mesh Extrude(const Outline& outline, float depth, float bevel = 0);
// Centred on the origin, with edges that are shaded round.
Mesh RoundedBox(Vec3 size, float radius = 0.02f);

// Carries a closed counter-clockwise section along a path. The ends are open.
Mesh Sweep(const Outline& section, const std::vector<Vec3>& path);
Mesh Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
// A thin tube for Finish::Cord, which keeps it whole however far away it is. Scale it evenly, if at all.
Mesh Cord(const std::vector<Vec3>& path, float radius);

// Multiplies the mesh's colours by a gradient between two heights.
Mesh Graded(Mesh mesh, float low_y, Color low, float high_y, Color high);

// While one lives, circles, lathes and curves have this share of the points, segments and steps that they
// are asked for, which is how a model that no camera comes near is built with fewer triangles. The second
// form gives the outlines, the points around circles, lathes and spheres and the steps of curves, a share
// of their own: their facets show long after the section of a ring, rarely wide enough to show its own
// outline, has stopped showing.
class CoarserShapes {
public:
    explicit CoarserShapes(float share);
    CoarserShapes(float share, float outline);
    ~CoarserShapes();
    CoarserShapes(const CoarserShapes&) = delete;
    CoarserShapes& operator=(const CoarserShapes&) = delete;

private:
    float outer_share_;
    float outer_outline_;
};

}  // namespace spinwright::art
