#pragma once

#include <string>
#include <vector>

#include "art/kit/place.h"
#include "framework/shell/guide.h"
#include "hub/tutorial/guide_shapes.h"

namespace spinwright {

// What a step says and shows while certain widgets are on the screen.
struct Cue {
    // The screen's name.
    std::string view;
    // The hole goes around all of these; with none, around the whole screen. The steps of a path need not be
    // direct children.
    std::vector<std::string> widgets;
    // Broken into lines by hand, of up to 19 characters. With none there is no card.
    std::string tip;
    // The widget that the hand points at, if any.
    std::string hand = {};
    ui::Fill inset = ui::Inset(-6);
};

struct Lesson {
    enum Kind {
        // The hole is only to look at, and a press anywhere goes on.
        Tell,
        // The same, with a hand that shows a drag.
        TellDrag,
        // The player has to act in the hole, and the screen reports it.
        Do,
        // The same, but the first press puts the overlay away.
        DoFreely,
    };

    GuideStepName name;
    Kind kind;
    // The first whose widgets all show is used, so a step can lead back a player who has strayed.
    std::vector<Cue> cues;
    GuideType shape = GuideType::Rect;
};

// The tutorial's script, in the order it is played.
std::vector<Lesson> Lessons();

}  // namespace spinwright
