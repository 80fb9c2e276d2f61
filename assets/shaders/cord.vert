// A cord thinner than a pixel would break into dashes at one sample a pixel, so it is drawn about a pixel
// thick, and as much fainter as it really is thinner. Its texture coordinate x is its radius, along the
// normals from its middle line.
#include "standard.glsl"

uniform vec3 u_view_up;
// The height of the viewport.
uniform float u_pixels_high;

// A radius, in pixels, that leaves no pixel of the cord's length uncovered.
const float kLeastRadius = 0.6;

void main() {
    vec3 offset = a_normal * a_uv.x;
    vec3 middle = a_position - offset;
    vec4 clip = u_view_projection * (u_model * vec4(middle, 1.0));
    // Across the view, where a step changes no depth.
    float pixels_a_unit = abs((u_view_projection * vec4(u_view_up, 0.0)).y) / clip.w * 0.5 * u_pixels_high;
    float radius = length(mat3(u_model) * offset) * pixels_a_unit;
    float drawn = max(radius, kLeastRadius);
    Place(middle + offset * (drawn / max(radius, 1e-6)), a_normal);
    v_color.a *= radius / drawn;
}
