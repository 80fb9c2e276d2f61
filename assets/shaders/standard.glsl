// What every lit mesh's vertex shader does.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

uniform mat4 u_model;
uniform mat4 u_view_projection;
uniform vec4 u_color;
#include "lights.glsl"
uniform vec3 u_ground;
uniform vec4 u_fog;
uniform vec2 u_fog_span;
uniform vec4 u_lamp_places[4];
uniform vec4 u_lamp_colors[4];

out vec3 v_local;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
// Diffuse light and fog change slowly, and for each pixel they would cost a quarter of a software frame.
out vec3 v_diffuse;
out float v_fog;

vec3 DistantLight(vec3 normal) {
    float key = max(dot(normal, u_key_from) * 0.8 + 0.2, 0.0);
    return mix(u_ground, u_sky, normal.y * 0.5 + 0.5) + u_key * (key * key) +
           u_rim * (0.3 * max(dot(normal, u_rim_from), 0.0));
}

vec3 LampLight(vec4 place, vec4 color) {
    vec3 to_lamp = place.xyz - v_world;
    float squared = dot(to_lamp, to_lamp);
    float reach = max(1.0 - squared * place.w, 0.0);
    float facing = max(dot(v_normal, to_lamp) * inversesqrt(squared + 0.01) * 0.75 + 0.25, 0.0);
    return color.rgb * (reach * reach * reach * facing);
}

// Lights and places a vertex of the mesh, which may have been moved from where the mesh has it.
void Place(vec3 position, vec3 normal) {
    vec4 world = u_model * vec4(position, 1.0);
    mat3 turn = mat3(u_model);
    vec3 squared_scale = vec3(dot(turn[0], turn[0]), dot(turn[1], turn[1]), dot(turn[2], turn[2]));
    v_local = position;
    v_world = world.xyz;
    v_normal = normalize(turn * (normal / max(squared_scale, 1e-12)));
    v_uv = a_uv;
    v_color = a_color * u_color;
    v_diffuse = DistantLight(v_normal) + LampLight(u_lamp_places[0], u_lamp_colors[0]) +
                LampLight(u_lamp_places[1], u_lamp_colors[1]) + LampLight(u_lamp_places[2], u_lamp_colors[2]) +
                LampLight(u_lamp_places[3], u_lamp_colors[3]);
    v_fog = clamp((length(u_eye.xyz - v_world * u_eye.w) - u_fog_span.x) * u_fog_span.y, 0.0, 1.0) * u_fog.a;
    gl_Position = u_view_projection * world;
}
