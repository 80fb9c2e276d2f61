/*
 * Draws surfaces of revolution straight from their outlines, without a mesh. DrawTurned has
 * BuildBands turn the profiles into cone strips, fits a Frame to them and traces three sample
 * columns for each pixel column. TraceColumn keeps the nearest surface at each sample, and Shade
 * colours it. Nine samples make a pixel, and the share of them that hit sets its alpha. Hits point
 * into the vector of bands, so that vector must stay unchanged while they are in use.
 */
#include "bake/turned_picture.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace spinwright::bake {
namespace {

constexpr int kSamplesPerSide = 3;
constexpr float kFill = 0.92f;
// Sine and cosine of one angle, so the two change together: 0.24² + 0.9708² is about 1.
constexpr float kSinTilt = 0.24f;
constexpr float kCosTilt = 0.9708f;
constexpr float kNothing = std::numeric_limits<float>::lowest();

// A cone-shaped strip of the surface between two rings. Its vectors are (radius, height).
struct Band {
    glm::vec2 from, to;
    glm::vec2 from_normal, to_normal;
    glm::vec3 tint;
};

// What one sample of a column of the picture sees.
struct Hit {
    float nearness = kNothing;
    const Band* band = nullptr;
    float along = 0;
    float z = 0;
};

// The closed outline of a part's solid, which starts at `height` and leaves it at the solid's top.
std::vector<glm::vec2> SolidOutline(const Profile& profile, float& height) {
    // Trims the empty rings but leaves one zero at each end, so six radii 0 0 3 3 0 0 become 0 3 3
    // 0. A solid that starts or ends with a positive radius gets an extra point on the axis
    // instead, which closes it with a flat cap. A profile of zeros leaves a single point, which
    // makes no band and adds no height.
    int first = 0, last = kRingCount - 1;
    while (first < last && profile[first] == 0 && profile[first + 1] == 0) ++first;
    while (last > first && profile[last] == 0 && profile[last - 1] == 0) --last;
    std::vector<glm::vec2> outline;
    if (profile[first] > 0) outline.emplace_back(0, height);
    for (int ring = first; ring <= last; ++ring) {
        outline.emplace_back(profile[ring], height + (ring - first) * kRingHeight);
    }
    height = outline.back().y;
    if (profile[last] > 0) outline.emplace_back(0, height);
    return outline;
}

std::vector<Band> BuildBands(std::span<const TurnedPart> parts) {
    constexpr float kCosCrease = 0.85f;
    std::vector<Band> bands;
    float height = 0;
    for (const TurnedPart& part : parts) {
        const std::vector<glm::vec2> outline = SolidOutline(part.profile, height);
        for (size_t i = 0; i + 1 < outline.size(); ++i) {
            const glm::vec2 run = glm::normalize(outline[i + 1] - outline[i]);
            // A quarter turn to the right points out of the solid: the upward run (0, 1) gives (1,
            // 0), and a top cap's run (-1, 0) gives (0, 1).
            const glm::vec2 normal(run.y, -run.x);
            Band band{outline[i], outline[i + 1], normal, normal, part.tint};
            // Bands that meet at less than about 32 degrees share a mean normal and look round,
            // while sharper edges stay hard. The test of i keeps one part from being smoothed into
            // the next.
            if (i > 0 && glm::dot(bands.back().to_normal, normal) > kCosCrease) {
                band.from_normal = bands.back().to_normal = glm::normalize(bands.back().to_normal + normal);
            }
            bands.push_back(band);
        }
    }
    return bands;
}

// Maps the model to samples, centred and as large as fits.
struct Frame {
    Frame(const std::vector<Band>& bands, int samples) : half(samples / 2.0f) {
        float widest = 0, low = 0, high = 0;
        for (const Band& band : bands) {
            // Looking at `to` alone is enough for the width, as every part's outline begins on the
            // axis.
            widest = std::max(widest, band.to.x);
            low = std::min(low, band.to.y * kCosTilt - band.to.x * kSinTilt);
            high = std::max(high, band.to.y * kCosTilt + band.to.x * kSinTilt);
        }
        middle = (low + high) / 2;
        // The larger extent fills 92% of the samples. TraceColumn indexes its hits without a
        // bounds check and relies on this margin.
        scale = kFill * samples / std::max(2 * widest, high - low);
    }

    float X(int column) const { return (column + 0.5f - half) / scale; }
    float Row(float height, float z) const {
        return half - (height * kCosTilt - z * kSinTilt - middle) * scale;
    }

    float half, middle, scale;
};

// Slices every band with the upright plane through `x` and keeps what is nearest; z points at the viewer.
void TraceColumn(const std::vector<Band>& bands, const Frame& frame, float x, std::span<Hit> hits) {
    std::ranges::fill(hits, Hit{});
    const float reach = std::abs(x);
    for (const Band& band : bands) {
        if (std::max(band.from.x, band.to.x) <= reach) continue;
        // Moves an end that lies inside `reach` to where the radius equals it: from 1 to 3 with a
        // reach of 2 gives (2 - 1) / (3 - 1) = 0.5. The skip above ensures that the two radii
        // differ here.
        const auto clip = [&](float radius, float end) {
            return radius < reach ? (reach - band.from.x) / (band.to.x - band.from.x) : end;
        };
        const auto depth = [&](float radius) { return std::sqrt(std::max(0.0f, radius * radius - x * x)); };
        const glm::vec2 along(clip(band.from.x, 0), clip(band.to.x, 1));
        const glm::vec2 heights = band.from.y + along * (band.to.y - band.from.y);
        // The half behind the axis counts too, since a top face seen from above shows both halves.
        for (const float side : {1.0f, -1.0f}) {
            const glm::vec2 z = side * glm::vec2(depth(band.from.x), depth(band.to.x));
            const float start = frame.Row(heights[0], z[0]), end = frame.Row(heights[1], z[1]);
            // When start equals end the loop does not run, so the division below never meets zero.
            for (int row = static_cast<int>(std::ceil(std::min(start, end))); row < std::max(start, end);
                 ++row) {
                const float t = (row - start) / (end - start);
                const float here = glm::mix(z[0], z[1], t);
                const float nearness = here * kCosTilt + glm::mix(heights[0], heights[1], t) * kSinTilt;
                if (nearness > hits[row].nearness) {
                    hits[row] = {nearness, &band, glm::mix(along[0], along[1], t), here};
                }
            }
        }
    }
}

// Is 1 at the centre, 1/4 one width away and 1/25 two widths away.
float Bump(float value, float centre, float width) {
    const float distance = (value - centre) / width;
    const float falloff = 1 + distance * distance;
    return 1 / (falloff * falloff);
}

// Tool marks draw every light out into a streak along the axis, so the shine depends on the bearing.
glm::vec3 Shade(const Hit& hit, float x) {
    constexpr glm::vec3 kKeyLight(-0.45f, 0.66f, 0.6f);
    constexpr glm::vec3 kWarm(1.0f, 0.96f, 0.88f);
    constexpr glm::vec3 kCool(0.45f, 0.66f, 0.9f);
    const glm::vec2 slope = glm::mix(hit.band->from_normal, hit.band->to_normal, hit.along);
    const glm::vec2 bearing = glm::normalize(glm::vec2(x, hit.z));
    const glm::vec3 normal(slope.x * bearing.x, slope.y, slope.x * bearing.y);
    // Mirrors the far half, so that opposite points of a top face get the same value and a streak
    // runs on straight through the axis.
    const float across = hit.z < 0 ? -bearing.x : bearing.x;
    const float lit = 0.5f + 0.5f * glm::dot(normal, kKeyLight);
    const float body = 0.2f + 0.5f * lit * lit + 0.36f * Bump(across, -0.36f, 0.62f) * (0.5f + 0.5f * lit);
    const float shade = 1 - 0.36f * Bump(across, 0.45f, 0.45f);
    const float shine = 0.42f * Bump(across, -0.38f, 0.2f) * lit;
    const float rim = 0.3f * Bump(across, 0.93f, 0.17f);
    // The cap at 1 keeps the later conversion to a byte from overflowing.
    return glm::min(hit.band->tint * body * shade + kWarm * shine + kCool * rim, 1.0f);
}

}  // namespace

Picture DrawTurned(std::span<const TurnedPart> parts, int size) {
    const std::vector<Band> bands = BuildBands(parts);
    const Frame frame(bands, size * kSamplesPerSide);
    // Mid grey under the transparent pixels keeps a fringe from showing when the picture is filtered.
    Picture picture(size, size, {110, 120, 135, 0});
    std::vector<Hit> hits(size * kSamplesPerSide);
    for (int column = 0; column < size; ++column) {
        std::vector<glm::vec4> sums(size, glm::vec4(0));
        for (int sample = 0; sample < kSamplesPerSide; ++sample) {
            const float x = frame.X(column * kSamplesPerSide + sample);
            TraceColumn(bands, frame, x, hits);
            for (size_t row = 0; row < hits.size(); ++row) {
                if (hits[row].band) sums[row / kSamplesPerSide] += glm::vec4(Shade(hits[row], x), 1);
            }
        }
        for (int row = 0; row < size; ++row) {
            const glm::vec4& sum = sums[row];
            if (sum.a == 0) continue;
            // Colour is averaged over the samples that hit, and only alpha tells how many did.
            // With 5 hits of 9, alpha becomes 142 and the edge does not darken.
            const glm::vec4 mean(glm::vec3(sum) / sum.a, sum.a / (kSamplesPerSide * kSamplesPerSide));
            for (int i = 0; i < 4; ++i)
                picture.At(column, row)[i] = static_cast<uint8_t>(mean[i] * 255 + 0.5f);
        }
    }
    return picture;
}

}  // namespace spinwright::bake
