#pragma once

#include "art/kit/builder.h"
#include "data/records/user_gyro_info.h"
#include "data/tables/rows.h"

// Skins, designs and gyros inside widgets. An "icon" is any widget with a size, usually from Builder::Icon;
// what is shown is fitted to it and takes the place of what it held.
namespace spinwright {

void ShowSkinModel(SceneObject& icon, const GyroSkinBaseInfo& skin);
void ShowDesignPicture(SceneObject& icon, int design_id);
// A new model, turning at that many degrees a second. Null, and an empty icon, for a gyro that cannot be
// built.
SceneObject* ShowGyroModel(SceneObject& icon, const std::shared_ptr<UserGyroInfo>& gyro, float spin = 40);
void ClearIcon(SceneObject& icon);

// Fills a framed cell of about 130 x 150 with the picture "icon", the name "Text" and the corner figure
// "Count".
void BuildPropContent(const ui::Builder& cell);
// The same as a whole list cell: a frame with the highlight "bg", and a button.
void BuildPropCell(ui::Builder& cell);

// These fill such a cell: the picture, and the name and the frame in the rarity's colour. They leave "Count"
// alone.
void ShowSkinInCell(SceneObject& cell, const GyroSkinBaseInfo& skin);
void ShowDesignInCell(SceneObject& cell, const GyroDesignBaseInfo& design);
// No picture, a plain frame, and that text in place of a name.
void ShowEmptyCell(SceneObject& cell, const std::string& text);

}  // namespace spinwright
