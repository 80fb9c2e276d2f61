// Patterns: rings, straight grain, burl.
#include "skin.glsl"

void main() {
    vec3 block = BlockPosition();
    vec4 broad = Noise(block * 2.6);
    vec4 close = Noise(block * 8.0 + broad.xyz);
    vec3 at = v_local * u_scale;
    float fibre = Noise(at * vec3(70.0, 7.0, 70.0) + broad.xyz * 3.0).x;

    float years = length(at.xz - vec2(0.2, 0.11) + at.y * vec2(0.75, -0.5)) * 13.0 + broad.x * 1.7 + close.x * 0.3;
    if (u_pattern == 1) years = dot(at, vec3(15.0, 1.5, 6.0)) + broad.x * 1.3;
    if (u_pattern == 2) years = broad.x * 7.0 + close.x * 3.2 + at.x * 3.0;
    float season = fract(years);
    float late_wood = Resolved(season * season * (1.0 - smoothstep(0.8, 1.0, season)) * 1.5, years, 0.35);

    vec3 color = Figured(late_wood * 0.85 + broad.y * 0.45 + fibre * 0.35 + 0.1);
    color *= 1.0 + fibre * 0.1 + v_local.x * 0.22;
    OutputSkin(ShadeGlossy(color, normalize(v_normal), u_gloss * (0.95 - 0.2 * late_wood), 0.0), close.w);
}
