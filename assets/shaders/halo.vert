// Turns each card to the viewer. A corner's normal is its offset from the card's centre.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 3) in vec4 a_color;

uniform mat4 u_model;
uniform mat4 u_view_projection;
uniform vec3 u_view_right;
uniform vec3 u_view_up;
uniform vec4 u_color;
uniform float u_time;

out vec2 v_corner;
out vec3 v_glow;

void main() {
    vec3 center = (u_model * vec4(a_position - a_normal, 1.0)).xyz;
    vec2 offset = a_normal.xy * length(u_model[0].xyz);
    float phase = u_time * 2.3 + center.x * 1.7;
    vec4 color = a_color * u_color;
    v_corner = sign(a_normal.xy);
    v_glow = color.rgb * color.a * (1.0 + 0.06 * sin(phase) * sin(phase * 2.7));
    gl_Position = u_view_projection * vec4(center + u_view_right * offset.x + u_view_up * offset.y, 1.0);
}
