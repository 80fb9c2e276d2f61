#pragma once

#include "data/tables/static_data_root.h"
#include "engine/ui/image.h"
#include "framework/tools/common_tool.h"

namespace spinwright {

// Shows the head and the title of the grade that a ladder score has reached.
inline void ShowGradeEmblems(ui::Image& head, ui::Image& title, int score) {
    const std::string grade = std::to_string(CommonTool::GetGradeByScore(score));
    head.SetSprite(CommonTool::GetHeadIcon("head_" + grade));
    title.SetSprite(CommonTool::GetHeadIcon("title_" + grade));
}

}  // namespace spinwright
