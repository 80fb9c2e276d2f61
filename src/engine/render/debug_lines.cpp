/*
 * Keeps debug lines for the current run, sorted by the time they expire, and turns them into
 * ribbons for one viewpoint at a time. Adding and drawing both go through DueLines, which first
 * drops what has expired.
 */
#include "engine/render/debug_lines.h"

#include <map>

#include "engine/core/game_time.h"
#include "engine/core/per_run.h"

namespace spinwright::render {
namespace {

constexpr float kHalfWidthPerDistance = 0.001f;

struct Line {
    Vec3 from, to;
    Color color;
};

struct DebugLines {
    std::multimap<double, Line> by_expiry;
};

std::multimap<double, Line>& DueLines() {
    auto& lines = PerRun<DebugLines>().by_expiry;
    // A line that expires exactly now stays, so one drawn with zero seconds lasts until the clock
    // moves on.
    lines.erase(lines.begin(), lines.lower_bound(GameTime::Now()));
    return lines;
}

}  // namespace

void DrawDebugLine(Vec3 from, Vec3 to, Color color, float seconds) {
    DueLines().emplace(GameTime::Now() + seconds, Line{from, to, color});
}

Mesh DebugLineGeometry(const Viewpoint& viewpoint) {
    Mesh ribbons;
    for (const auto& [expiry, line] : DueLines()) {
        const Vec3 center = (line.from + line.to) * 0.5f, sight = center - viewpoint.position;
        const Vec3 across = Normalized(glm::cross(line.to - line.from, sight));
        // Width grows with distance to keep the thickness on screen steady: 10 units away, half
        // the width is 0.01.
        ribbons.AddCard(center, line.to - center, across * glm::length(sight) * kHalfWidthPerDistance,
                        line.color);
    }
    return ribbons;
}

}  // namespace spinwright::render
