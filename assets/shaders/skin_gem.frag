// Patterns: clear, cloudy, starred.
#include "skin.glsl"

void main() {
    vec3 block = BlockPosition();
    vec3 normal = normalize(v_normal);
    float facing = clamp(dot(normal, normalize(ToEye())), 0.0, 1.0);
    vec4 broad = Noise(block * 3.2);
    vec4 close = Noise(block * 8.0 + broad.xyz * 2.5);

    // Inner facets are slanted cells, each catching the light at an angle of its own.
    bool starred = u_pattern == 2;
    vec3 grid = starred ? block * 15.0 : block * 5.0 + abs(fract(block.yzx * 2.5) - 0.5) * 1.4;
    vec4 cell = Noise(floor(grid));
    float flash = 0.5 + 0.5 * sin(cell.x * 20.0 + dot(normal, cell.yzw) * 7.0);
    float star = (1.0 - smoothstep(0.05, 0.3, length(fract(grid) - 0.5 - cell.yzw * 0.4))) * (0.4 + flash);
    float cloud = smoothstep(-0.15, 0.45, broad.x + close.x * 0.55);

    float figure = flash * flash * 0.75 + cloud * 0.15;
    if (u_pattern == 1) figure = cloud;
    if (starred) figure = cloud * 0.3 + star * 1.5;
    vec3 color = Figured(figure);
    vec3 facet = u_pattern == 0 ? normalize(normal + cell.yzw * 0.16) : normal;

    // Light that enters on the lit side leaves by the other.
    float through = 0.5 - 0.5 * dot(normal, u_key_from);
    vec3 glow = color * color * (0.08 + 0.34 * facing * facing + 0.45 * through * facing + 0.2 * figure);
    OutputSkin(ShadeGlossy(color * 0.66, facet, 0.6 + 0.4 * u_gloss, 0.0) + glow, close.w);
}
