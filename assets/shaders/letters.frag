// The letters of text in the scene, an unlit picture. Beyond the pixels beside a stroke the card draws
// nothing, so that the mark which keeps the edge pass off the letters reaches no further than it has to.
#include "output.glsl"

uniform sampler2D u_texture;

in vec2 v_uv;
in vec4 v_color;

void main() {
    vec4 letter = texture(u_texture, v_uv);
    vec2 right = dFdx(v_uv), up = dFdy(v_uv);
    // The edge pass reads a pixel's diagonal neighbours, so a pixel beside a stroke draws nothing but is
    // kept, which marks it.
    if (letter.a <= 0.0 &&
        texture(u_texture, v_uv + right + up).a + texture(u_texture, v_uv + right - up).a +
                texture(u_texture, v_uv - right + up).a + texture(u_texture, v_uv - right - up).a <=
            0.0) {
        discard;
    }
    Output(letter * vec4(v_color.rgb * v_color.a, v_color.a));
}
