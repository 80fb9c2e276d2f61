layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

uniform mat4 u_model;
uniform mat4 u_view_projection;
uniform vec4 u_color;

out vec3 v_local;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    mat3 turn = mat3(u_model);
    vec3 squared_scale = vec3(dot(turn[0], turn[0]), dot(turn[1], turn[1]), dot(turn[2], turn[2]));
    v_local = a_position;
    v_world = world.xyz;
    v_normal = normalize(turn * (a_normal / max(squared_scale, 1e-12)));
    v_uv = a_uv;
    v_color = a_color * u_color;
    gl_Position = u_view_projection * world;
}
