/*
 * Builds meshes from outlines: points are traced into an edge with normals, and copies of that
 * edge are laid around an axis, along a path or in depth, then stitched into triangles. Plate
 * fills its outline instead, and RoundedBox places its vertices directly. Cylinder, Sphere and
 * Torus go through Lathe, and Tube and Cord through Sweep. Point counts depend on a shared detail
 * setting that a living CoarserShapes scales, so one and the same call can give different vertex
 * counts.
 */
#include "art/models/shapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <numeric>

#include "engine/core/per_run.h"

namespace spinwright::art {
namespace {

constexpr float kTilesPerUnit = 0.55f;
// The cosine of the sharpest bend that is still shaded smooth.
constexpr float kCrease = 0.72f;

struct Detail {
    // Of the points around the section of a ring.
    float share = 1;
    // Of the points around a circle and the steps of a curve, which make outlines that the eye follows.
    float outline = 1;
};

// No coarser than a hexagon, or one step between two points.
int Fewer(int count, int least, float share = PerRun<Detail>().outline) {
    // The minimum never raises a count: with a share of 0.5 and a least of 6, 24 gives 12 and 9
    // gives 6, but 4 stays 4.
    return std::min(count, std::max(least, RoundToInt(static_cast<float>(count) * share)));
}

Outline Ring(float radius, int points) {
    Outline circle;
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * kPi * i / points;
        circle.push_back(Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return circle;
}

struct EdgePoint {
    Vec2 position, normal;
    float distance;
};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Points out of a counter-clockwise outline: the way from (0, 0) to (1, 0) gives (0, -1).
Vec2 RightOf(Vec2 from, Vec2 to) {
    return Normalized(Vec2(to.y - from.y, from.x - to.x));
}

// The points with their normals; a crease comes twice. A closed outline ends where it began.
std::vector<EdgePoint> Trace(Outline points, bool closed) {
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const std::size_t count = points.size();
    std::vector<EdgePoint> edge;
    float distance = 0;
    // When closed, the first point comes again with the full length as its distance, so that a
    // texture runs on to the seam instead of jumping back to 0.
    for (std::size_t i = 0; i < count + closed; ++i) {
        const Vec2 previous = points[(i + count - 1) % count], here = points[i % count];
        Vec2 before = RightOf(previous, here), after = RightOf(here, points[(i + 1) % count]);
        // An open end has one neighbour, so it takes the normal of its only stretch.
        if (!closed && i == 0) before = after;
        if (!closed && i + 1 == count) after = before;
        if (i > 0) distance += glm::distance(previous, here);
        // The dot product is the cosine of the bend, and 0.72 is about 44 degrees. A gentler bend
        // gets one averaged normal, a sharper one two points that differ only in their normals.
        if (glm::dot(before, after) > kCrease) {
            edge.push_back({here, Normalized(before + after), distance});
        } else {
            edge.push_back({here, before, distance});
            edge.push_back({here, after, distance});
        }
    }
    return edge;
}

void AddVertex(Mesh& mesh, Vec3 position, Vec3 normal, Vec2 surface_point) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(surface_point * kTilesPerUnit);
}

// Joins the copies of an edge that the mesh's vertices consist of. A triangle with two corners in one place,
// at the tip of a lathe or across a bevel of no width, would cover no pixel, so it is left out.
void Stitch(Mesh& mesh, const std::vector<EdgePoint>& edge) {
    const auto add = [&mesh](int a, int b, int c) {
        const auto& at = mesh.positions;
        if (at[a] == at[b] || at[b] == at[c] || at[c] == at[a]) return;
        mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
    };
    const int size = static_cast<int>(edge.size());
    for (int i = 0; i + size + 1 < std::ssize(mesh.positions); ++i) {
        const int along = i % size;
        // After the last point of a copy, i + 1 is already in the next copy. The two points of a
        // crease have no surface between them.
        if (along + 1 == size || edge[along].position == edge[along + 1].position) continue;
        add(i, i + 1, i + size + 1);
        add(i, i + size + 1, i + size);
    }
}

// Shifts both edges at a corner inwards by the amount: at a right angle the dot product is 0, so
// 0.1 moves the point by 0.1 along each normal. The lower limit of 0.3 keeps a very sharp corner
// from shooting far inwards. Points keep their order, which Extrude relies on.
Outline Inset(const Outline& outline, float amount) {
    Outline inset;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = RightOf(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = RightOf(outline[i], outline[(i + 1) % count]);
        inset.push_back(outline[i] - (before + after) * amount / std::max(1 + glm::dot(before, after), 0.3f));
    }
    return inset;
}

Outline WithoutRepeats(Outline outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    return outline;
}

}  // namespace

// Each stretch is a cubic Bézier curve with handles a third of its length, aimed along the average
// direction of the stretches that meet there. It adds its start but not its end, so the last point
// follows after the loop.
Outline Smooth(const Outline& points, int steps) {
    Outline curve;
    const int last = static_cast<int>(points.size()) - 1;
    for (int i = 0; i < last; ++i) {
        const Vec2 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1],
                   d = points[std::min(i + 2, last)];
        if (b == c) continue;
        const float reach = glm::distance(b, c) / 3;
        const Vec2 leave = b + Normalized(Normalized(b - a) + Normalized(c - b)) * reach;
        const Vec2 arrive = c - Normalized(Normalized(c - b) + Normalized(d - c)) * reach;
        // Between two corners a stretch is straight and needs one piece. The clamped indices make
        // the ends of the outline corners too.
        const int pieces = a == b && c == d ? 1 : Fewer(steps, 1);
        for (int piece = 0; piece < pieces; ++piece) {
            const float t = 1.0f * piece / pieces, s = 1 - t;
            curve.push_back(b * (s * s * s) + leave * (3 * s * s * t) + arrive * (3 * s * t * t) +
                            c * (t * t * t));
        }
    }
    if (last >= 0) curve.push_back(points.back());
    return curve;
}

Outline Circle(float radius, int points) {
    return Ring(radius, Fewer(points, 6));
}

// The last copy of the edge lies on the first. Texture coordinates come from the position, so the
// two agree at the seam. The profile must not be empty.
Mesh Lathe(const Outline& profile, int segments) {
    const auto edge = Trace(WithoutRepeats(profile), profile.front() == profile.back());
    const Outline ring = Circle(1, segments);
    segments = static_cast<int>(ring.size());
    Mesh mesh;
    for (int i = 0; i <= segments; ++i) {
        const Vec2 out = ring[i % segments];
        for (const auto& [point, normal, distance] : edge) {
            const Vec3 position(out.x * point.x, point.y, out.y * point.x);
            AddVertex(mesh, position, {out.x * normal.x, normal.y, out.y * normal.x},
                      {position.y + position.z, position.x + 0.3f * position.y});
        }
    }
    Stitch(mesh, edge);
    return mesh;
}

// Without a bevel, neighbouring points coincide and Lathe drops the repeats. A bevel bends the
// profile by 45 degrees, a cosine of 0.707, just under kCrease, so its edges stay sharp.
Mesh Cylinder(float radius, float height, float bevel, int segments) {
    const float inner = radius - bevel;
    return Lathe(
        {{0, 0}, {inner, 0}, {radius, bevel}, {radius, height - bevel}, {inner, height}, {0, height}},
        segments);
}

Mesh Sphere(float radius, int segments) {
    Outline profile;
    for (int i = 0, rings = Fewer(segments, 6) / 2; i <= rings; ++i) {
        profile.push_back(Vec2(std::sin(kPi * i / rings), -std::cos(kPi * i / rings)) * radius);
    }
    Mesh mesh = Lathe(profile, segments);
    // Normals straight from the centre keep the shading round even when there are so few rings
    // that Lathe creases the profile.
    std::ranges::transform(mesh.positions, mesh.normals.begin(),
                           [radius](Vec3 point) { return point / radius; });
    return mesh;
}

Mesh Torus(float radius, float thickness, int segments) {
    // Seen across, a ring is rarely wide enough for its section to show as an outline.
    Outline section = Ring(thickness / 2, Fewer(9, 6, PerRun<Detail>().share));
    for (Vec2& point : section) point.x += radius;
    // Lathe takes a profile as closed when its last point equals its first.
    section.push_back(section.front());
    return Lathe(section, segments);
}

Mesh Plate(const Outline& outline) {
    const Outline points = WithoutRepeats(outline);
    Mesh mesh;
    for (const Vec2 point : points) AddVertex(mesh, {point, 0}, -kForward, point);
    // Cuts off one corner after another, each convex and with no other point inside it.
    std::vector<int> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    // Counts the refusals since the last cut: after a full round of them no corner can go, and the
    // rest stays unfilled. A square takes two cuts, with the corners 3, 1, 0 and then 1, 3, 2.
    for (std::size_t i = 0, refused = 0; left.size() >= 3 && refused < left.size();
         i = (i + 1) % left.size()) {
        const int previous = left[(i + left.size() - 1) % left.size()], next = left[(i + 1) % left.size()];
        const Vec2 a = points[previous], b = points[left[i]], c = points[next];
        const auto inside = [&](int other) {
            const Vec2 p = points[other];
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, inside)) {
            ++refused;
            continue;
        }
        // This order goes against the outline's way, which turns the face to -z.
        for (const int corner : {previous, next, left[i]}) mesh.triangles.push_back(corner);
        left.erase(left.begin() + i);
        refused = 0;
    }
    return mesh;
}

// The front half is three copies of the edge: inset on the face, full size behind the bevel, and
// full size at z = 0, where the mirrored half meets it. A bevel of more than half the depth would
// put the second copy past the middle.
Mesh Extrude(const Outline& outline, float depth, float bevel) {
    const Outline outer = WithoutRepeats(outline), inner = Inset(outer, bevel);
    const auto edge = Trace(outer, true);
    Mesh half;
    for (const float z : {-depth / 2, bevel - depth / 2, 0.0f}) {
        const bool on_face = half.positions.empty();
        for (const auto& [point, normal, distance] : edge) {
            // The edge holds creases twice and its first point again at the end, so its indices
            // don't match those of the inset outline; the position finds the corner.
            const Vec2 position = on_face ? inner[std::ranges::find(outer, point) - outer.begin()] : point;
            AddVertex(half, {position, z}, on_face ? -kForward : Vec3(normal, 0), {distance, z});
        }
    }
    Stitch(half, edge);
    half.Append(Plate(inner), glm::translate(Mat4(1), {0, 0, -depth / 2}));
    Mesh mesh = half;
    mesh.Append(half, glm::scale(Mat4(1), {1, 1, -1}));
    return mesh;
}

// Makes 44 flat triangles: 8 at the corners, 12 on the faces and 24 along the edges. The roundness
// comes from blending the three normals of a corner.
Mesh RoundedBox(Vec3 size, float radius) {
    const Vec3 half = size / 2.0f;
    radius = std::min({radius, half.x, half.y, half.z});
    const int longest = size.x >= std::max(size.y, size.z) ? 0 : size.y >= size.z ? 1 : 2;
    // Each corner has a vertex on each of its three faces: number corner * 3 + axis.
    Mesh mesh;
    for (int i = 0; i < 24; ++i) {
        const int corner = i / 3, axis = i % 3;
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        Vec3 normal(0);
        normal[axis] = side[axis];
        const Vec3 at = side * (half - radius) + normal * radius;
        AddVertex(mesh, at, normal, {at[longest], at[(longest + 1) % 3] + at[(longest + 2) % 3]});
    }
    const auto add_outward = [&](int a, int b, int c) {
        const auto& at = mesh.positions;
        // The box is centred on the origin, so a vertex's own position tells which way is out.
        if (glm::dot(glm::cross(at[b] - at[a], at[c] - at[a]), at[a]) < 0) std::swap(b, c);
        for (const int corner : {a, b, c}) mesh.triangles.push_back(corner);
    };
    for (int i = 0; i < 24; ++i) {
        const int corner = i / 3, axis = i % 3, second = (axis + 1) % 3, third = (axis + 2) % 3;
        const int beside = (corner ^ 1 << second) * 3, beyond = (corner ^ 1 << third) * 3;
        if (axis == 0) add_outward(i, i + 1, i + 2);
        // Half of a face, and half of the edge between two faces.
        if ((corner >> second & 1) == (corner >> third & 1)) add_outward(i, beside + axis, beyond + axis);
        // Both corners of an edge add one half. Picking the third vertex by the bit makes the
        // halves share a diagonal instead of overlapping.
        add_outward(i, corner * 3 + second, beyond + (corner >> third & 1 ? axis : second));
    }
    return mesh;
}

// The section must not repeat its first point at the end, since Trace closes it. Neighbouring path
// points must differ, or there is no direction to follow.
Mesh Sweep(const Outline& section, const std::vector<Vec3>& path) {
    const auto edge = Trace(section, true);
    const int last = static_cast<int>(path.size()) - 1;
    Mesh mesh;
    Quat frame = kNoRotation;
    float travelled = 0;
    for (int i = 0; i <= last; ++i) {
        const Vec3 previous = path[std::max(i - 1, 0)];
        // Turns the previous frame by the smallest rotation that fits the new direction, so the
        // section doesn't spin about the path.
        frame = Quat(frame * kForward, Normalized(path[std::min(i + 1, last)] - previous)) * frame;
        travelled += glm::distance(previous, path[i]);
        for (const auto& [point, normal, distance] : edge) {
            AddVertex(mesh, path[i] + frame * Vec3(point, 0), frame * Vec3(normal, 0), {travelled, distance});
        }
    }
    Stitch(mesh, edge);
    return mesh;
}

// Six sides bend by 60 degrees each, which Trace creases into 14 vertices a ring. Normals taken
// from the path's point replace those, so the tube is shaded round. The path must not be empty.
Mesh Tube(const std::vector<Vec3>& path, float radius, int sides) {
    Mesh mesh = Sweep(Circle(radius, sides), path);
    const std::size_t per_ring = mesh.positions.size() / path.size();
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        mesh.normals[i] = (mesh.positions[i] - path[i / per_ring]) / radius;
    }
    return mesh;
}

// An offset leads from the path to its vertex, so position minus offset is the centre line. Circle
// leaves a count of 4 alone at any detail.
Mesh Cord(const std::vector<Vec3>& path, float radius) {
    Mesh mesh = Tube(path, radius, 4);
    for (const Vec3& normal : mesh.normals) mesh.offsets.push_back(normal * radius);
    return mesh;
}

// Missing colours start as white and existing ones are multiplied, so gradients can be stacked.
// The two heights must differ.
Mesh Graded(Mesh mesh, float low_y, Color low, float high_y, Color high) {
    mesh.colors.resize(mesh.positions.size(), kWhite);
    for (std::size_t i = 0; i < mesh.colors.size(); ++i) {
        mesh.colors[i] =
            mesh.colors[i] * Lerp(low, high, Clamp01((mesh.positions[i].y - low_y) / (high_y - low_y)));
    }
    return mesh;
}

CoarserShapes::CoarserShapes(float share) : CoarserShapes(share, share) {}

// Shares multiply when nested: 0.5 inside 0.5 builds with 0.25. The destructor puts the outer
// values back, so objects must end in the reverse order of their creation.
CoarserShapes::CoarserShapes(float share, float outline)
    : outer_share_(PerRun<Detail>().share), outer_outline_(PerRun<Detail>().outline) {
    PerRun<Detail>().share = outer_share_ * share;
    PerRun<Detail>().outline = outer_outline_ * outline;
}

CoarserShapes::~CoarserShapes() {
    PerRun<Detail>().share = outer_share_;
    PerRun<Detail>().outline = outer_outline_;
}

}  // namespace spinwright::art
