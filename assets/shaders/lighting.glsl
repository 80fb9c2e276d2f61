// Light is summed in linear space, with a gamma of 2.
#include "output.glsl"

#include "lights.glsl"
uniform vec4 u_fog;
uniform vec3 u_view_right;
uniform sampler2D u_surroundings;

in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec3 v_diffuse;
in float v_fog;

vec3 ToEye() {
    return u_eye.xyz - v_world * u_eye.w;
}

// The room's lights stay put relative to the viewer, so that every view gets its highlights.
vec3 ReflectedLight(vec3 normal, vec3 view, float gloss) {
    vec3 right = normalize(u_view_right - view * dot(view, u_view_right));
    vec2 spot = vec2(dot(normal, right), dot(normal, cross(view, right)));
    vec4 room = texture(u_surroundings, spot * 0.49 + 0.5);
    vec2 seen = mix(room.ba, room.rg, gloss * gloss);
    return seen.x * (u_key + 0.35) + seen.y * (u_rim * 0.8 + u_sky * 0.5);
}

vec3 ShadeGlossy(vec3 color, vec3 normal, float gloss, float metal) {
    vec3 albedo = color * color;
    vec3 view = normalize(ToEye());
    float edge = 1.0 - clamp(dot(normal, view), 0.0, 1.0);
    edge *= edge * edge;
    vec3 mirror = mix(vec3(0.02 + 0.08 * gloss) + albedo * 0.2, albedo * 1.5 + 0.03, metal) + edge * gloss * 0.16;
    float glint = max(dot(normal, normalize(view + u_key_from)), 0.0);
    glint = pow(glint, 14.0 + 110.0 * gloss) * gloss * gloss;
    return albedo * v_diffuse * (0.92 - 0.74 * metal) + mirror * ReflectedLight(normal, view, gloss) +
           u_key * glint * 0.7 + u_rim * (edge * 0.4 * max(dot(normal, u_rim_from), 0.0));
}

// From linear light to the screen's colour, through the fog.
vec3 Exposed(vec3 light) {
    return mix(sqrt(light * inversesqrt(0.9 + light * light)), u_fog.rgb, v_fog);
}

void OutputLit(vec3 light) {
    Output(vec4(Exposed(light), 1.0) * v_color.a);
}
