// x scales the colour, y how much of the background it covers.
uniform vec2 u_opacity;

out vec4 o_color;

void Output(vec4 premultiplied) {
    o_color = premultiplied * u_opacity.xxxy;
}
