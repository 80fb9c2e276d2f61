// Widgets arrive in clip space. An image's own material includes this as its vertex stage.
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

uniform vec2 u_canvas_size;

out vec2 v_uv;
// Premultiplied.
out vec4 v_color;
// In canvas units from the middle of the screen.
out vec2 v_canvas;

void main() {
    v_uv = a_uv;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_canvas = a_position.xy * 0.5 * u_canvas_size;
    gl_Position = vec4(a_position, 1.0);
}
