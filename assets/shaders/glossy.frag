// Varnish, lacquer and metal fittings.
#include "lighting.glsl"

uniform sampler2D u_texture;
uniform float u_gloss;
uniform float u_metal;

in vec2 v_uv;

void main() {
    vec3 color = v_color.rgb * texture(u_texture, v_uv).rgb;
    OutputLit(ShadeGlossy(color, normalize(v_normal), u_gloss, u_metal));
}
