// Lantern cords, shaded as the paper of their lanterns. Each pixel keeps the share of its width that the
// real cord covers, from its distance to the cord's middle line on the screen.
#include "output.glsl"

uniform vec4 u_eye;
uniform mat4 u_view_projection;
uniform vec4 u_viewport;

in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec3 v_middle;
in float v_radius;

void main() {
    vec4 clip = u_view_projection * vec4(v_middle, 1.0);
    vec2 middle = (clip.xy / clip.w * 0.5 + 0.5) * u_viewport.zw + u_viewport.xy;
    float across = distance(gl_FragCoord.xy, middle);
    float cover = clamp(min(across + 0.5, v_radius) - max(across - 0.5, -v_radius), 0.0, 1.0);
    float facing = abs(dot(normalize(v_normal), normalize(u_eye.xyz - v_world * u_eye.w)));
    Output(vec4(v_color.rgb * (0.5 + 0.62 * facing), 1.0) * (v_color.a * cover));
}
