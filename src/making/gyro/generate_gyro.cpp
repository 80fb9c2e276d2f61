/*
 * Builds the mesh of a turned part from one radius for each ring, and spins the part on the bench.
 * Create passes equal radii, while the profile loaders go through CreateByInfo, which samples the
 * profile at the ring heights; both end in BuildMesh. Triangle indices and RingOfVertex are
 * computed from the order in which BuildMesh appends vertices, so a change to that order, or to
 * details or layer after a build, must be matched in them. DecideCutCenter edits the profile
 * alone, and the mesh follows at the next CreateByInfo.
 */
#include "making/gyro/generate_gyro.h"

#include "engine/core/game_time.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/scene_object.h"
#include "making/gyro/stand_ins.h"
#include "platform/files.h"

namespace spinwright {
namespace {

float AngleOf(int vertex, int details) {
    return static_cast<float>(vertex) * (2 * kPi / static_cast<float>(details));
}

Vec3 OnRing(float angle, float radius, float height) {
    return {radius * std::sin(angle), height, radius * std::cos(angle)};
}

// The arrays are taken by value because the coroutine runs on after its caller has returned, when
// references to them could dangle.
Task DrawEdges(std::vector<Vec3> points, std::vector<int> triangles) {
    static constexpr Color kEdgeColors[] = {kRed, Color::Hex(0xffeb04), Color::Hex(0x0000ff)};
    for (std::size_t corner = 0; corner < triangles.size(); ++corner) {
        // Steps to the next corner within the same triangle: corner 4 leads to 5, and 5 wraps back
        // to 3.
        const std::size_t next = corner - corner % 3 + (corner + 1) % 3;
        render::DrawDebugLine(points[triangles[corner]] * 5.0f, points[triangles[next]] * 5.0f,
                              kEdgeColors[corner % 3], 50);
        co_await Seconds{0.2f};
    }
}

}  // namespace

void GenerateGyro::Create() {
    // OnFirstFrame calls this, so without the check a battle part would lose its mesh to a blank.
    if (IsInBattle) return;
    BuildMesh(std::vector(layer + 1, Radius));
    GenerateInfo.rings.clear();
}

void GenerateGyro::CreateGyroByJson(const std::string& comJson) {
    // If Parse throws, nothing is assigned, and the old profile and mesh stay.
    GenerateInfo = PartProfile::Parse(comJson);
    CreateByInfo();
}

void GenerateGyro::CreateGyroByInfo(const std::string& path) {
    const auto text = platform::ReadFile(path);
    if (!text) throw platform::FileError(path + ": no such file");
    CreateGyroByJson(*text);
}

void GenerateGyro::CreateByInfo() {
    if (GenerateInfo.rings.empty()) return;
    std::vector<float> radii;
    for (int ring = 0; ring <= layer; ++ring) radii.push_back(GenerateInfo.RadiusAt(RingHeight(ring)));
    // Keeps the largest radius over rebuilds, so a thinner profile later does not lower what
    // TrulyRadius gives.
    _radius = std::max(_radius, std::ranges::max(radii));
    BuildMesh(radii);
    Object().Require<MeshRenderer>().stand_ins = MakeStandIns(radii, Height);
}

// Searches outwards from the middle for the first ring of radius 0 on either side, and zeroes what
// lies beyond it. Radii 3, 2, 0, 4, 4, 0, 1 become 0, 0, 0, 4, 4, 0, 0.
void GenerateGyro::DecideCutCenter() {
    const auto empty_after_cut = [](auto first, auto last) {
        first = std::find_if(first, last, [](const PartProfile::Ring& ring) { return ring.radius == 0; });
        for (; first != last; ++first) first->radius = 0;
    };
    auto& rings = GenerateInfo.rings;
    const auto middle = rings.begin() + std::ssize(rings) / 2;
    empty_after_cut(middle, rings.end());
    // The reversed range starts one ring below the middle, so the two halves do not overlap.
    empty_after_cut(std::reverse_iterator(middle), rings.rend());
}

void GenerateGyro::OnFrame() {
    if (IsInBattle) return;
    Object().RotateLocal(kUp, static_cast<float>(rotate_speed) * GameTime::Delta());
    if (isCanCut) tryCut();
}

// The vertices are the wall's rings from the bottom up, then the top cap, then the bottom cap. A ring ends
// on a copy of its first vertex, for the texture's seam; a cap ends on its centre.
void GenerateGyro::BuildMesh(const std::vector<float>& radii) {
    // A new object rather than a refill, so whoever still holds the old mesh sees no change.
    mesh = std::make_shared<Mesh>();
    for (int ring = 0; ring <= layer; ++ring) {
        for (int k = 0; k <= details; ++k) {
            const float angle = AngleOf(k, details);
            mesh->positions.push_back(OnRing(angle, radii[ring], RingHeight(ring)));
            // Around the ring u runs from 0 to 4; up the wall v runs from 0 to 1 whatever the
            // height.
            mesh->uvs.emplace_back(2 * angle / kPi, static_cast<float>(ring) / static_cast<float>(layer));
        }
    }
    FillTriangles();
    Capping(radii.back(), radii.front());
    ReBuildNormal();
    Object().Require<MeshRenderer>().mesh = mesh;
    Object().Require<MeshRenderer>().stand_ins.clear();
    Object().SetLocalScale(1);
}

// With 20 details and 50 layers the wall takes vertices 0 to 1070, the top cap 1071 to 1092 and
// the bottom cap the 22 after that. Cap vertices, centres included, count as the ring that they
// close.
int GenerateGyro::RingOfVertex(int vertex) const {
    const int wall = (layer + 1) * (details + 1);
    if (vertex < wall) return vertex / (details + 1);
    return vertex < wall + details + 2 ? layer : 0;
}

void GenerateGyro::FillTriangles() {
    for (int band = 0; band < layer; ++band) {
        for (int k = 0; k < details; ++k) {
            // Vertex b sits right above a. With 20 details the first quad has a = 0 and b = 21,
            // and splits into 0, 1, 21 and 1, 22, 21.
            const int a = band * (details + 1) + k, b = a + details + 1;
            mesh->triangles.insert(mesh->triangles.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
}

void GenerateGyro::Capping(float up_r, float down_r) {
    for (const bool top : {true, false}) {
        const float radius = top ? up_r : down_r, height = top ? TotalHeight() : 0;
        const int first = static_cast<int>(mesh->positions.size()), center = first + details + 1;
        for (int k = 0; k <= details; ++k) {
            const Vec3 at = mesh->positions.emplace_back(OnRing(AngleOf(k, details), radius, height));
            // Maps the disc into the unit square, with its centre at 0.5. A ring cut down to
            // radius 0 would divide by zero, so it takes the centre's value.
            mesh->uvs.push_back(radius > 0 ? Vec2(at.x, at.z) / (2 * radius) + 0.5f : Vec2(0.5f));
        }
        mesh->positions.emplace_back(0, height, 0);
        mesh->uvs.emplace_back(0.5f);
        for (int k = first; k < first + details; ++k) {
            // The bottom cap swaps two corners, so that it faces down while the top one faces up.
            mesh->triangles.insert(mesh->triangles.end(), {k, top ? k + 1 : center, top ? center : k + 1});
        }
    }
}

// The two ends of a ring share one normal, so that no seam shows.
void GenerateGyro::ReBuildNormal() {
    mesh->RecalculateNormals();
    for (int ring = 0; ring < layer; ++ring) {
        Vec3& first = mesh->normals[ring * (details + 1)];
        Vec3& last = mesh->normals[ring * (details + 1) + details];
        first = last = Normalized(first + last);
    }
}

Task GenerateGyro::print_vertices() {
    return mesh ? DrawEdges(mesh->positions, mesh->triangles) : DrawEdges({}, {});
}

Task GenerateGyro::PrintUV() {
    if (!mesh) return DrawEdges({}, {});
    std::vector<Vec3> points;
    for (const Vec2 uv : mesh->uvs) points.emplace_back(uv, 0);
    return DrawEdges(points, mesh->triangles);
}

Task GenerateGyro::Print_Normals() {
    // The mesh and its size are read again after each wait, since a rebuild may replace the mesh
    // between frames.
    for (std::size_t i = 0; mesh && i < mesh->positions.size(); ++i) {
        const Vec3 from = Object().ToWorld(mesh->positions[i]);
        render::DrawDebugLine(from, from + mesh->normals[i] * 0.3f, Color::Hex(0x0000ff), 1000);
        co_await NextFrame{};
    }
}

}  // namespace spinwright
