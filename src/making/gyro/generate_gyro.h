#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/records/part_profile.h"
#include "engine/render/mesh_renderer.h"

namespace spinwright {

// One turned part: its profile, and the mesh of revolution that shows it. A part on the bench starts as a
// blank block, spins and is carved; any other is rebuilt from a stored profile.
class GenerateGyro : public Component {
public:
    // Segments of a ring, and bands of the wall. There is one ring more than there are bands.
    int details = 20;
    int layer = 50;
    // The height of one band, and the radius of the blank.
    float Height = 0.04f;
    float Radius = 0.5f;
    // Degrees a second.
    int rotate_speed = 20;
    // A part with this set keeps the mesh that it was given, and neither spins nor is carved.
    bool IsInBattle = false;
    bool isCanCut = false;
    PartProfile GenerateInfo;
    // What the part is carved to, when that is known: a piece of the block that a cut through the axis frees
    // where the design has no solid falls away.
    std::optional<PartProfile> DesignInfo;
    // The height of the solid, set when the part is stacked.
    float TrulyHeight = 0;

    float TotalHeight() const { return RingHeight(layer); }
    float TrulyRadius() const { return _radius > 0 ? _radius : Radius; }
    void SetCanCut(bool can_cut) { isCanCut = can_cut; }

    // Makes it a blank block with an empty profile.
    void Create();
    // These two throw for a profile that cannot be read.
    void CreateGyroByJson(const std::string& comJson);
    void CreateGyroByInfo(const std::string& path);
    // Rebuilds the mesh from the profile, unless that is empty.
    void CreateByInfo();
    // Empties every ring that lies beyond a cut through the axis, as seen from the middle.
    void DecideCutCenter();

    // Aids that draw the mesh as debug lines, a little at a time.
    Task print_vertices();
    Task PrintUV();
    Task Print_Normals();
    void test() { StartTask(print_vertices()); }

private:
    void OnFirstFrame() override { Create(); }
    void OnFrame() override;

    float RingHeight(int ring) const { return Height * static_cast<float>(ring); }
    void BuildMesh(const std::vector<float>& radii);
    void FillTriangles();
    void Capping(float up_r, float down_r);
    void ReBuildNormal();

    // The carving step; see bench/carving.cpp.
    void tryCut();
    void CutGyroEvent(bool touched, bool reached_axis);
    // Lets the rings that were solid in `before` and are gone now fall off the spindle.
    void LetFall(const PartProfile& before);
    int RingOfVertex(int vertex) const;

    std::shared_ptr<Mesh> mesh;
    float _radius = 0;
    bool cut_announced_ = false;
    // Seconds since the blade last touched.
    float triggerTimer = 0;
};

}  // namespace spinwright
