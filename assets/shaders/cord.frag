// Lantern cords, shaded as the paper of their lanterns, with the alpha that cord.vert gives a cord that is
// thinner than it is drawn.
#include "output.glsl"

uniform vec4 u_eye;

in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;

void main() {
    float facing = abs(dot(normalize(v_normal), normalize(u_eye.xyz - v_world * u_eye.w)));
    Output(vec4(v_color.rgb * (0.5 + 0.62 * facing), 1.0) * v_color.a);
}
