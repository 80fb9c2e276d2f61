// What the four kinds of skin share. Their figure is a function of the position inside the block, so it
// runs on through every cut; none is symmetric about the axis, so that a spin can be seen.
#include "lighting.glsl"

uniform sampler3D u_noise;
uniform vec4 u_base;
uniform vec4 u_accent;
uniform float u_scale;
uniform float u_contrast;
uniform float u_gloss;
uniform int u_pattern;
uniform float u_melt;

in vec3 v_local;

// Four unrelated smooth values from -0.5 to 0.5, changing about once per unit.
vec4 Noise(vec3 at) {
    vec3 inside = fract(at);
    return textureLod(u_noise, (floor(at) + inside * inside * (3.0 - 2.0 * inside) + 0.5) / 32.0, 0.0) - 0.5;
}

// Slanted, so that the noise's grid lines up with nothing on the part.
vec3 BlockPosition() {
    return mat3(0.8, 0.36, -0.48, -0.6, 0.48, -0.64, 0.0, 0.8, 0.6) * v_local * u_scale + u_base.rgb * 9.0;
}

// Fades a repeating figure to its mean where it is finer than the pixels.
float Resolved(float figure, float phase, float mean) {
    return mix(figure, mean, smoothstep(0.25, 0.7, fwidth(phase)));
}

vec3 Figured(float amount) {
    return mix(u_base.rgb, u_accent.rgb, clamp(amount * (0.45 + 0.75 * u_contrast), 0.0, 1.0)) * v_color.rgb;
}

// A melting skin burns away where `order` is lowest, behind a glowing edge.
void OutputSkin(vec3 light, float order) {
    float left = order + 0.62 - u_melt * 1.14;
    if (left < 0.0) discard;
    float ember = 1.0 - smoothstep(0.0, 0.12, left);
    OutputLit(mix(light, vec3(3.0, 0.25 + 1.2 * ember * ember, 0.05), ember));
}
