// The picture as seen in a rippling pond.
uniform sampler2D u_texture;
uniform float u_seconds;

in vec2 v_uv;
out vec4 o_color;

void main() {
    vec2 from_middle = (v_uv - 0.5) * vec2(0.56, 1.0);
    float wave = sin(length(from_middle) * 60.0 - u_seconds * 4.0);
    vec3 picture = texture(u_texture, v_uv + from_middle * wave * 0.03).rgb;
    o_color = vec4(picture * vec3(0.7, 0.9, 1.1) + wave * 0.02, 1.0);
}
