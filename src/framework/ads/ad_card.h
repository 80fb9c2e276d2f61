#pragma once

#include "art/kit/builder.h"

namespace spinwright {

// The full-screen card that stands in for a rewarded video. It shows by itself, over everything.
void BuildAdCard(const ui::Builder& screen);

}  // namespace spinwright
