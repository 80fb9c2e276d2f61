// Floors, walls, cloth and stone. They fill most of the screen, so they reflect nothing.
#include "lighting.glsl"

uniform sampler2D u_texture;

in vec2 v_uv;

void main() {
    vec3 color = v_color.rgb * texture(u_texture, v_uv).rgb;
    OutputLit(color * color * v_diffuse);
}
