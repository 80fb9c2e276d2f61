#pragma once

#include "framework/views/screen.h"
#include "making/gyro/side_colors.h"

// What the screens of the battle scene share.
namespace spinwright {

void OpenBattleView(const char* name);
void CloseBattleView(const char* name);

// A raised surface that is edged and tinted with a side's colour.
ui::ShapeStyle SideShape(Color side, float radius = theme::kPanelShape.radius);

// Hides the scene and the other screens behind the night, lit orange from above and blue from below.
void AddVersusBackdrop(const ui::Builder& screen);

// Leans a gyro inside a widget towards the player and keeps it turning. Null is ignored.
void SetTurning(SceneObject* gyro);

// Hands the display gyro under that object, if there is one, back to the factory.
void TakeGyroOff(SceneObject& holder);

}  // namespace spinwright
