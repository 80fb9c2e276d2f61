// Patterns: brushed, hammered, damascened.
#include "skin.glsl"

void main() {
    vec3 block = BlockPosition();
    vec4 broad = Noise(block * 3.0);
    vec4 dents = Noise(block * 15.0);
    float lathe_marks = Noise(vec3(v_local.xz * 3.0, (v_local.y + length(v_local.xz) * 0.6) * 130.0)).x;

    // Brushing alone would look the same at every turn, so three chased spirals cross it.
    vec2 around = normalize(v_local.xz + 1e-5);
    float spiral = atan(around.y, around.x) * 3.0 + (v_local.y * 12.0 + length(v_local.xz) * 9.0) * u_scale;
    float wave = sin(spiral);
    float figure = smoothstep(0.86 - fwidth(wave), 0.92, wave) * 0.9 + lathe_marks * 0.4 + broad.x * 0.4 + 0.1;
    float folds = broad.x * 6.0 + dents.x * 0.55 + block.y * 7.0;
    float layers = Resolved(smoothstep(-0.5, 0.5, sin(folds * 6.28)), folds, 0.5);
    vec3 bump = vec3(0.0, lathe_marks * 0.1, 0.0);
    if (u_pattern == 1) {
        figure = smoothstep(-0.05, 0.35, broad.x + dents.x * 0.4);
        bump = dents.xyz * 0.42;
    }
    if (u_pattern == 2) figure = layers;

    vec3 color = Figured(figure) * (1.0 + lathe_marks * 0.1);
    vec3 normal = normalize(normalize(v_normal) + bump);
    OutputSkin(ShadeGlossy(color, normal, u_gloss * (1.0 - 0.25 * clamp(figure, 0.0, 1.0)), 1.0), dents.w);
}
