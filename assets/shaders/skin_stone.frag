// Patterns: veins, speckle, bands.
#include "skin.glsl"

void main() {
    vec3 block = BlockPosition();
    vec4 broad = Noise(block * 2.8);
    vec4 close = Noise(block * 9.0 + broad.xyz * 1.5);
    vec4 grit = Noise(block * 42.0);

    float seam = abs(broad.x + close.x * 0.3 + grit.x * 0.04);
    float hairline = abs(broad.y + close.y * 0.5 + grit.y * 0.07);
    float figure = (1.0 - smoothstep(0.0, 0.04 + fwidth(seam), seam)) + 0.25 * (1.0 - smoothstep(0.0, 0.16, seam)) +
                   0.4 * (1.0 - smoothstep(0.0, 0.02 + fwidth(hairline), hairline));
    float strata = block.x * 6.0 + broad.x * 3.2 + close.x * 0.5;
    float band = Resolved(0.5 + 0.38 * sin(strata * 6.28) + 0.2 * sin(strata * 15.1), strata, 0.5);
    if (u_pattern == 1) figure = smoothstep(0.08, 0.2, grit.x + broad.x * 0.4 + close.x * 0.25);
    if (u_pattern == 2) figure = band;

    vec3 color = Figured(figure) * (0.97 + broad.z * 0.26 + close.z * 0.12 + grit.z * 0.1);
    vec3 normal = normalize(normalize(v_normal) + grit.yzw * 0.3 * (1.0 - u_gloss));
    OutputSkin(ShadeGlossy(color, normal, u_gloss, 0.0), close.w);
}
