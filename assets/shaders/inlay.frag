// Lacquer with a metal ring let into it, around the middle of the texture coordinates. Each pixel takes the
// share of the ring that falls within it, so a ring thinner than a pixel stays whole, only fainter.
#include "lighting.glsl"

uniform sampler2D u_texture;
// Its inner and outer radius, where the coordinates run from 0 to 1 across the top.
uniform vec2 u_ring;
uniform vec4 u_ring_color;

in vec2 v_uv;

void main() {
    float from_middle = length(v_uv * 2.0 - 1.0);
    float reach = max(length(vec2(dFdx(from_middle), dFdy(from_middle))), 1e-5) * 0.5;
    float ring = clamp((min(from_middle + reach, u_ring.y) - max(from_middle - reach, u_ring.x)) / (2.0 * reach),
                       0.0, 1.0);
    vec3 normal = normalize(v_normal);
    vec3 light = ShadeGlossy(v_color.rgb * texture(u_texture, v_uv * 4.0).rgb, normal, 0.85, 0.0);
    // Shaded apart, since a metal shares nothing of its light with a lacquer.
    if (ring > 0.0) light = mix(light, ShadeGlossy(u_ring_color.rgb, normal, 0.75, 1.0), ring);
    OutputLit(light);
}
