/*
 * Turns an outline written as points into the radius of each ring of a part. ReadPoints checks the
 * text, Flatten replaces curves by short straight pieces, and ReadOutline samples the result at
 * whole rings and places it in the blank. Heights climb all along the path, and the sampling
 * depends on that.
 */
#include "bake/profile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace spinwright::bake {
namespace {

constexpr int kTopRing = kRingCount - 1;
constexpr double kBlankRadius = 0.5;

// Both measures are in rings.
struct Point {
    double height = 0;
    double radius = 0;
    // Such a point pulls the curve towards itself and does not lie on the outline.
    bool bends = false;
};

// Gives a at t = 0 and b at t = 1. The result is a plain point, whatever a and b are.
Point Between(const Point& a, const Point& b, double t) {
    return {std::lerp(a.height, b.height, t), std::lerp(a.radius, b.radius, t)};
}

std::vector<Point> ReadPoints(Line& line) {
    std::vector<Point> points;
    do {
        const std::string word = line.Word("a point");
        const size_t comma = word.find(',');
        if (comma == std::string::npos) line.Fail(fmt::format("expected HEIGHT,RADIUS, not '{}'", word));
        const bool bends = word.starts_with('~');
        const size_t start = bends ? 1 : 0;
        // Each point lies at least one ring above the last: after height 10 the next may be 11.
        // This keeps RadiusAt from dividing by zero.
        const double lowest = points.empty() ? 0 : points.back().height + 1;
        points.push_back({line.Parse(word.substr(start, comma - start), "the height", lowest, kTopRing),
                          line.Parse(word.substr(comma + 1), "the radius", 0, 100), bends});
    } while (!line.AtEnd());
    if (points.size() < 2 || points.front().height != 0 || points.front().bends || points.back().bends) {
        line.Fail("an outline runs from a plain point at height 0 to another plain point");
    }
    return points;
}

// Each bending point controls a quadratic curve; two curves in a row meet halfway between their controls.
std::vector<Point> Flatten(const std::vector<Point>& points) {
    constexpr int kSteps = 64;
    std::vector<Point> path;
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& point = points[i];
        if (!point.bends) {
            path.push_back(point);
            continue;
        }
        // The first point is plain, so the path is not empty here; the last is plain too, so there
        // is a next point.
        const Point from = path.back();
        // Controls at heights 10 and 20 meet at 15.
        const Point to = points[i + 1].bends ? Between(point, points[i + 1], 0.5) : points[i + 1];
        for (int step = 1; step <= kSteps; ++step) {
            const double t = static_cast<double>(step) / kSteps;
            // Repeated interpolation gives the point on the curve: for heights 0, 10 and 20, t =
            // 0.5 gives 5 and 15, and from these 10.
            path.push_back(Between(Between(from, point, t), Between(point, to, t), t));
        }
    }
    return path;
}

double RadiusAt(const std::vector<Point>& path, double height) {
    // The height must not exceed that of the last point, or there is no point above to read.
    const auto above = std::ranges::lower_bound(path, height, {}, &Point::height);
    if (above == path.begin()) return above->radius;
    const Point& below = *(above - 1);
    return Between(below, *above, (height - below.height) / (above->height - below.height)).radius;
}

}  // namespace

Profile ReadOutline(Line& line, Flush flush) {
    const std::vector<Point> path = Flatten(ReadPoints(line));
    const int height = static_cast<int>(path.back().height);
    // A part flush with the top ends at ring 50: an outline 30 high starts at ring 20, and the
    // rings below stay 0.
    const int base = flush == Flush::Top ? kTopRing - height : 0;
    Profile profile{};
    for (int ring = 0; ring <= height; ++ring) {
        // Turns rings into the blank's units, to four decimals: 33.333 rings become 0.3333.
        const double radius = std::round(RadiusAt(path, ring) * kRingHeight * 1e4) / 1e4;
        if (radius > kBlankRadius) line.Fail(fmt::format("wider than the blank at height {}", ring));
        // A radius of 0 is allowed only at the two ends, where the part may run to a tip.
        if (radius == 0 && ring > 0 && ring < height) line.Fail(fmt::format("cut in two at height {}", ring));
        profile[base + ring] = radius;
    }
    return profile;
}

std::string ProfileText(const Profile& profile) {
    std::vector<std::string> keys, values;
    for (int ring = 0; ring < kRingCount; ++ring) {
        // Seven digits hide the rounding noise of the product, so ring 7 is written as 0.07.
        keys.push_back(fmt::format("\"{:.7g}\"", ring * kRingHeight));
        values.push_back(fmt::format("\"{:.7g}\"", profile[ring]));
    }
    return fmt::format(R"({{"keys":[{}],"values":[{}]}})", fmt::join(keys, ","), fmt::join(values, ","));
}

}  // namespace spinwright::bake
