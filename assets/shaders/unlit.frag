#include "output.glsl"

uniform sampler2D u_texture;

in vec2 v_uv;
in vec4 v_color;

void main() {
    Output(texture(u_texture, v_uv) * vec4(v_color.rgb * v_color.a, v_color.a));
}
