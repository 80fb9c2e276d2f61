// A cord thinner than a pixel would break into dashes at one sample a pixel, and a thicker one would be
// stair-stepped. So it is drawn wider than it is, and cord.frag keeps of each pixel the share that the real
// cord covers. Each vertex's offset is its place from the cord's middle line.
#include "standard.glsl"

layout(location = 4) in vec3 a_offset;

uniform vec3 u_view_up;
// The viewport's corner and size, in pixels.
uniform vec4 u_viewport;

out vec3 v_middle;
out float v_radius;

void main() {
    vec3 offset = a_offset;
    vec3 middle = a_position - offset;
    vec4 world_middle = u_model * vec4(middle, 1.0);
    vec4 clip = u_view_projection * world_middle;
    // Across the view, where a step changes no depth.
    float pixels_a_unit = abs((u_view_projection * vec4(u_view_up, 0.0)).y) / clip.w * 0.5 * u_viewport.w;
    v_radius = length(mat3(u_model) * offset) * pixels_a_unit;
    // Half a pixel more on each side, even between the corners of its section.
    float drawn = (v_radius + 0.6) * 1.42;
    Place(middle + offset * (drawn / max(v_radius, 1e-6)), a_normal);
    v_middle = world_middle.xyz;
}
