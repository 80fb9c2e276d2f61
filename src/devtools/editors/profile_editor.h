#pragma once

#include <array>

#include "art/kit/builder.h"
#include "framework/constants/all_enum.h"
#include "making/gyro/generate_gyro.h"

namespace spinwright {

// What the two profile editors share: a table of rings to shift and retouch, the turned part that
// shows it, its silhouette, and its printed text.
class ProfileEditor : public Component {
public:
    struct HeightAndRadius {
        float Height = 0;
        float Radius = 0;
    };

    // Loads the chosen profile into the part and the table.
    virtual void GetLocalGyro() = 0;
    // Writes the table back into the part. A repeated height keeps its first radius.
    void ModifyGyroCom();
    // These move the radii by one row; the heights stay.
    void DesignMoveDown();
    void DesignMoveUp();
    void GetModifyJson();
    // The silhouette as it is scored, and large.
    void createImage();
    void CreateImageOrder();

    std::array<HeightAndRadius, 51> GyroInfo;
    std::string ModifyComJson;
    // The large picture's size in pixels.
    int w = 1024;
    int h = 512;

    Ref<GenerateGyro> GyroCom;
    Ref<ui::RawImage> rawImage;

protected:
    void Load(const std::string& comJson);

private:
    void WriteBack();
    void Show(std::shared_ptr<Texture> picture);
};

// Edits a design of the table.
class EditorDesign : public ProfileEditor {
public:
    void GetLocalGyro() override;
    void SetComName(const std::string& name) { ComName->SetText(name); }

    int DesignID = 1;
    Ref<ui::Text> ComName;
};

// Edits one part of one of the player's gyros.
class EditorGyro : public ProfileEditor {
public:
    void GetLocalGyro() override;
    // Builds the whole gyro as it is stored, beside the part.
    void BuildGyro();

    int LoadGyroID = 1;
    AllEnum::GyroComType ComType = AllEnum::GyroComType::Up;

private:
    Ref<SceneObject> CurGyros;
};

// Lines up every enemy gyro of the table along the x axis.
class EditorEnemyGyro : public Component {
    void OnFirstFrame() override;
};

void BuildDesignEditorScene(SceneObject& scene);
void BuildGyroEditorScene(SceneObject& scene);
void BuildEnemyLineUpScene(SceneObject& scene);

}  // namespace spinwright
