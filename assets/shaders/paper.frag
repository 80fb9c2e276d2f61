// Paper with a flame behind it: hottest where one looks straight through.
#include "output.glsl"

uniform vec4 u_eye;

in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;

void main() {
    float facing = abs(dot(normalize(v_normal), normalize(u_eye.xyz - v_world * u_eye.w)));
    float core = facing * facing * facing;
    vec3 color = v_color.rgb * (0.5 + 0.62 * facing) + vec3(0.3, 0.52, 0.26) * (core * core * v_color.r);
    Output(vec4(color, 1.0));
}
