// Light is summed in linear space, with a gamma of 2.
#include "output.glsl"

uniform vec4 u_eye;
uniform vec3 u_view_right;
uniform vec3 u_view_up;
uniform vec3 u_key_from;
uniform vec3 u_key;
uniform vec3 u_rim_from;
uniform vec3 u_rim;
uniform vec3 u_sky;
uniform vec3 u_ground;
uniform vec4 u_lamp_places[4];
uniform vec4 u_lamp_colors[4];
uniform vec4 u_fog;
uniform vec2 u_fog_span;
uniform sampler2D u_surroundings;

in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;

vec3 ToEye() {
    return u_eye.xyz - v_world * u_eye.w;
}

vec3 LampLight(vec4 place, vec4 color, vec3 normal) {
    vec3 to_lamp = place.xyz - v_world;
    float squared = dot(to_lamp, to_lamp);
    float reach = max(1.0 - squared * place.w, 0.0);
    float facing = max(dot(normal, to_lamp) * inversesqrt(squared + 0.01) * 0.75 + 0.25, 0.0);
    return color.rgb * (reach * reach * reach * facing);
}

vec3 DiffuseLight(vec3 normal) {
    float key = max(dot(normal, u_key_from) * 0.8 + 0.2, 0.0);
    return mix(u_ground, u_sky, normal.y * 0.5 + 0.5) + u_key * (key * key) +
           u_rim * (0.3 * max(dot(normal, u_rim_from), 0.0)) +
           LampLight(u_lamp_places[0], u_lamp_colors[0], normal) +
           LampLight(u_lamp_places[1], u_lamp_colors[1], normal) +
           LampLight(u_lamp_places[2], u_lamp_colors[2], normal) +
           LampLight(u_lamp_places[3], u_lamp_colors[3], normal);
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
    return albedo * DiffuseLight(normal) * (0.92 - 0.74 * metal) + mirror * ReflectedLight(normal, view, gloss) +
           u_key * glint * 0.7 + u_rim * (edge * 0.4 * max(dot(normal, u_rim_from), 0.0));
}

void OutputLit(vec3 light) {
    vec3 color = sqrt(light * inversesqrt(0.9 + light * light));
    float fog = clamp((length(ToEye()) - u_fog_span.x) * u_fog_span.y, 0.0, 1.0) * u_fog.a;
    Output(vec4(mix(color, u_fog.rgb, fog), 1.0) * v_color.a);
}
