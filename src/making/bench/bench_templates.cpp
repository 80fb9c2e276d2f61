/*
 * Registers what the bench creates by path, three blades and the preview of a design, and gives
 * CreateMitsubishi its wedge. A blade starts as a cutting edge, which WithBack closes twice: into
 * a thick collider and into thinner steel, to which a handle is added. The preview is a turned
 * part whose own renderer is off, so that DesignGuide draws its section instead and rebuilds it
 * when the profile changes.
 */
#include "making/bench/bench_templates.h"

#include "art/models/model.h"
#include "art/models/shapes.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "framework/constants/assets_path.h"
#include "making/gyro/generate_gyro.h"
#include "making/gyro/gyro_templates.h"

namespace spinwright {
namespace {

using art::Outline;
namespace paint = art::paint;

constexpr float kHalf = kBladeHeight / 2;
// The collider is thicker than the steel, so that some vertex of a ring is always inside it, and reaches back
// past the blank's surface even when the tip is on the axis.
constexpr float kColliderThickness = 0.1f;
constexpr float kColliderBack = -0.22f;

// A blade's size stretches its steel. The handle shrinks with it, to fit into the groove, but hardly grows.
class Handle final : public Component {
    void OnLateFrame() override {
        const float size = Object().Parent()->LocalScale().y;
        // The parent's scale multiplies this one, so the handle ends up at the smaller of size and
        // 1.3: at size 2 it is 0.65 * 2 = 1.3, and at 0.5 it stays 0.5. It is done late in the
        // frame to follow a size set earlier in it.
        Object().SetLocalScale({1, std::min(1.0f, 1.3f / size), 1});
    }
};

// The cutting edges, from the bottom to the top.
Outline FlatEdge() {
    return {{kBladeTip, -kHalf}, {kBladeTip, kHalf}};
}

Outline RoundEdge() {
    Outline edge;
    // Runs from -90 to 90 degrees in steps of 15, which makes 13 points. The middle one reaches
    // kBladeTip, and the two ends lie 0.045 behind it at full height.
    for (int step = -6; step <= 6; ++step) {
        const float angle = static_cast<float>(step) * kPi / 12;
        edge.emplace_back(kBladeTip + 0.045f * (std::cos(angle) - 1), kHalf * std::sin(angle));
    }
    return edge;
}

// Only the middle point reaches kBladeTip; the corners lie 0.09 behind it.
Outline PointedEdge() {
    return {{kBladeTip - 0.09f, -kHalf}, {kBladeTip, 0}, {kBladeTip - 0.09f, kHalf}};
}

// The back has to run from the top to the bottom, since the edge ends at the top; the other way
// round, the outline would cross itself.
Outline WithBack(Outline edge, const Outline& back) {
    edge.insert(edge.end(), back.begin(), back.end());
    return edge;
}

void SetColliderMesh(MeshCollider& collider, const Mesh& mesh) {
    collider.SetMesh(mesh.positions, {mesh.triangles.begin(), mesh.triangles.end()});
}

void BuildBlade(SceneObject& blade, const Outline& edge, art::Paint grip) {
    SetColliderMesh(
        blade.Add<MeshCollider>(),
        art::Extrude(WithBack(edge, {{kColliderBack, kHalf}, {kColliderBack, -kHalf}}), kColliderThickness));
    blade.AddChild("head", {kBladeTip - 0.01f, 0, -0.04f});

    // Shares its edge with the collider, so that the blade cuts where it is seen to; only the back
    // differs.
    const Outline steel =
        WithBack(edge, {{0.08f, kHalf}, {0.04f, 0.014f}, {0.04f, -0.014f}, {0.08f, -kHalf}});
    art::Model()
        .Add(art::Extrude(steel, 0.024f, 0.007f), paint::kSteel, {.turn = {20, 0, 0}})
        .Place(blade, "Steel");

    // The quarter turn lays the upright shapes along the x axis, away from the tip, so the handle
    // ends at x = 0.05 - 0.46 = -0.41.
    const art::Pose leftwards{.at = {0.05f, 0, 0}, .turn = {0, 0, 90}};
    const Outline handle = art::Smooth(
        {{0.027f, 0.04f}, {0.03f, 0.1f}, {0.027f, 0.19f}, {0.044f, 0.33f}, {0.04f, 0.43f}, {0, 0.46f}});
    art::Model()
        .Add(art::Cylinder(0.03f, 0.045f, 0.006f), paint::kBrass, leftwards)
        .Add(art::Lathe(handle, 16), grip, leftwards)
        .Place(blade, "Handle")
        .Add<Handle>();
}

// Shows a turned part as its section through the block's axis, over everything else: a tinted fill in a crisp
// line.
class DesignGuide final : public Drawable {
public:
    DesignGuide() {
        material = Material::Unlit();
        material->depth_test = false;
        material->queue = Material::kOverlayQueue;
    }

    // The section's points count as world positions, so moving or turning the object does not move
    // the drawing.
    Mat4 GeometryToWorld() const override { return Mat4(1); }

    const Mesh* Geometry(const Viewpoint&) override {
        const PartProfile& profile = Object().Require<GenerateGyro>().GenerateInfo;
        // The profile is compared by value, so a change to it shows without being reported, and
        // the mesh is rebuilt only then.
        if (profile != drawn_) Redraw(drawn_ = profile);
        return &section_;
    }

private:
    void Redraw(const PartProfile& profile) {
        constexpr Color kLine = Color::Hex(0x8ffff0), kFill = Color::Hex(0x35e0c0, 0.26f),
                        kEdge = Color::Hex(0x062a2a, 0.6f);
        Outline right;
        for (const auto [height, radius] : profile.rings) {
            if (radius > 0) right.emplace_back(radius, height);
        }
        Outline outline = right;
        // The mirrored side is added in reverse, so that the points go round in one closed loop.
        for (auto point = right.rbegin(); point != right.rend(); ++point)
            outline.emplace_back(-point->x, point->y);

        section_.Clear();
        // Written as i + 1 < size because size - 1 would wrap round for an empty profile. Three
        // rings make two bands, with four vertices to a band.
        for (std::size_t i = 0; i + 1 < right.size(); ++i) {
            const int first = static_cast<int>(section_.positions.size());
            for (const Vec2 corner :
                 {right[i], right[i] * Vec2(-1, 1), right[i + 1] * Vec2(-1, 1), right[i + 1]}) {
                section_.positions.emplace_back(corner, 0);
                section_.colors.push_back(kFill);
                section_.uvs.emplace_back(0);
            }
            section_.AddQuad(first, first + 1, first + 2, first + 3);
        }
        // The dark edge keeps the line readable on a pale block.
        Stroke(outline, 0.006f, kEdge);
        // Added second and half as wide, so it lies on the dark stroke and leaves a rim on both
        // sides.
        Stroke(outline, 0.003f, kLine);
        section_.normals.clear();
        section_.MarkChanged();
    }

    void Stroke(const Outline& outline, float half_width, Color color) {
        // The remainder joins the last point to the first. A piece is lengthened at both ends by
        // half of half_width, so that neighbours overlap at the corners.
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec3 from(outline[i], 0), to(outline[(i + 1) % outline.size()], 0);
            const Vec3 along = Normalized(to - from) * half_width;
            section_.AddCard((from + to) / 2.0f, (to - from) / 2.0f + along * 0.5f, {-along.y, along.x, 0},
                             color);
        }
    }

    PartProfile drawn_;
    Mesh section_;
};

void BuildDesignPreview(SceneObject& preview) {
    // Comes first, because the renderer that is switched off next has to exist by then.
    AddTurnedPart(preview);
    preview.Require<MeshRenderer>().SetEnabled(false);
    preview.Add<DesignGuide>();
}

}  // namespace

void CreateMitsubishi::OnFirstFrame() {
    const auto mesh = std::make_shared<Mesh>();
    // A wedge within a unit cube: points 4 and 5 stand above the edge at x = 0, and the slope
    // falls from them to x = 1. Eight triangles cover the base, the two ends, the upright wall and
    // the slope.
    mesh->positions = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}};
    mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 1}, {0, 1}};
    mesh->triangles = {0, 1, 2, 0, 2, 3, 0, 4, 1, 3, 2, 5, 0, 3, 4, 3, 5, 4, 1, 4, 2, 2, 4, 5};
    mesh->RecalculateNormals();
    // The collider below gets the same mesh, so what is seen and what is touched agree.
    Object().Require<MeshRenderer>().mesh = mesh;
    SetColliderMesh(Object().Require<MeshCollider>(), *mesh);
}

void RegisterBenchTemplates() {
    const std::string folder = AssetsPath::ResPath::CUT_PATH;
    RegisterTemplate(folder + "/1",
                     [](SceneObject& blade) { BuildBlade(blade, FlatEdge(), paint::kRosewood); });
    RegisterTemplate(folder + "/2", [](SceneObject& blade) { BuildBlade(blade, RoundEdge(), paint::kJade); });
    RegisterTemplate(folder + "/3",
                     [](SceneObject& blade) { BuildBlade(blade, PointedEdge(), paint::kRedLacquer); });
    RegisterTemplate(kDesignPreviewPath, BuildDesignPreview);
}

}  // namespace spinwright
