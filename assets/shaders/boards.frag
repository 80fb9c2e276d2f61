// Floors and walls. A board's alpha runs from 0 to 1 across it, and its edges darken into the joints: far
// cheaper than real gaps, whose slivers would have their neighbours shaded twice.
#include "lighting.glsl"

uniform sampler2D u_texture;

in vec2 v_uv;

void main() {
    float from_edge = min(v_color.a, 1.0 - v_color.a);
    float joint = min(0.36 + 0.64 * from_edge / max(0.04, 1.2 * fwidth(v_color.a)), 1.0);
    vec3 color = v_color.rgb * texture(u_texture, v_uv).rgb * joint;
    Output(vec4(Exposed(color * color * v_diffuse), 1.0));
}
