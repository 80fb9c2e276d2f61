// Darkens the screen around a rounded rectangle or a circle, whose edge spills a warm light.
uniform vec4 u_color;
uniform int u_round;
uniform vec4 _Center;
// The circle's radius, and the rectangle's half extents.
uniform float _Slider;
uniform float _SliderX;
uniform float _SliderY;

in vec4 v_color;
in vec2 v_canvas;
out vec4 o_color;

void main() {
    vec2 extent = u_round == 1 ? vec2(_Slider) : vec2(_SliderX, _SliderY);
    float corner = u_round == 1 ? _Slider : min(24.0, min(extent.x, extent.y));
    vec2 beyond = abs(v_canvas - _Center.xy) - extent + corner;
    float outside = length(max(beyond, 0.0)) - corner;
    float glow = clamp(1.0 - outside / 26.0, 0.0, 1.0) * min(corner / 24.0, 1.0);
    vec3 color = u_color.rgb * u_color.a + vec3(0.55, 0.4, 0.14) * glow * glow * glow;
    o_color = vec4(color, u_color.a) * clamp(outside, 0.0, 1.0) * v_color.a;
}
