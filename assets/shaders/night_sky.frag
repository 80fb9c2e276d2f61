// Stars over three ranges of hills, with the market's glow low in the sky.
uniform float u_aspect;
uniform float u_time;

in vec2 v_uv;
out vec4 o_color;

float Hills(vec2 at, float height, float phase) {
    float ridge = height + 0.03 * sin(at.x * 11.0 + phase) + 0.012 * sin(at.x * 29.0 + phase * 3.0);
    return clamp((ridge - at.y) * 700.0, 0.0, 1.0);
}

void main() {
    vec2 at = vec2((v_uv.x - 0.5) * u_aspect, v_uv.y);
    vec3 color = mix(vec3(0.11, 0.24, 0.32), vec3(0.035, 0.07, 0.12), smoothstep(0.45, 1.0, at.y));

    vec2 grid = at * 30.0;
    vec3 chance = fract(floor(grid).xyx * vec3(0.1031, 0.1130, 0.0973) + 0.37);
    chance = fract((chance + dot(chance, chance.yzx + 33.33)).xxy * (chance.yzz + 19.19));
    float star = max(1.0 - length(fract(grid) - 0.15 - 0.7 * chance.xy) * 17.0, 0.0);
    color += star * step(0.7, chance.z) * (0.75 + 0.25 * sin(u_time * 1.5 + chance.x * 40.0));

    color = mix(color, vec3(0.08, 0.17, 0.24), Hills(at, 0.56, 1.0));
    color = mix(color, vec3(0.06, 0.125, 0.18), Hills(at, 0.5, 3.4));
    color = mix(color, vec3(0.05, 0.095, 0.135), Hills(at, 0.43, 5.1));
    o_color = vec4(color, 1.0);
}
