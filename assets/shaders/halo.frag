#include "output.glsl"

in vec2 v_corner;
in vec3 v_glow;

void main() {
    float near = max(1.0 - length(v_corner), 0.0);
    Output(vec4(v_glow * near * near, 0.0));
}
