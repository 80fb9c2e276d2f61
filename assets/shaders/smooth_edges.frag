// Smooths the stair steps of a picture drawn at one sample a pixel. Where the brightness changes
// sharply, the pixel is blended with its neighbours along the edge, across which the brightness
// changes most, so that a slanted edge takes on the in-between shades that samples would give it.
uniform sampler2D u_texture;

in vec2 v_uv;
out vec4 o_color;

float Brightness(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

// The picture is as large as the target, so a pixel's own texel is where it is drawn. Read whole, it
// costs a software renderer far less than through the filter.
float BrightnessAt(ivec2 texel, ivec2 top) {
    return Brightness(texelFetch(u_texture, clamp(texel, ivec2(0), top), 0).rgb);
}

void main() {
    ivec2 size = textureSize(u_texture, 0);
    ivec2 top = size - 1;
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec2 texel = 1.0 / vec2(size);
    vec4 own = texelFetch(u_texture, at, 0);
    // The window's alpha stays whole.
    vec4 middle = vec4(own.rgb, 1.0);
    float m = Brightness(middle.rgb);
    float nw = BrightnessAt(at + ivec2(-1, 1), top);
    float ne = BrightnessAt(at + ivec2(1, 1), top);
    float sw = BrightnessAt(at + ivec2(-1, -1), top);
    float se = BrightnessAt(at + ivec2(1, -1), top);
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    // Flat areas and faint edges stay as they are, which keeps fine patterns sharp, and so does text in the
    // scene, whose material marked its strokes and the pixels beside them with an alpha below 1. Only the
    // pixel's own mark is read: the neighbours' would cost a software renderer a few percent of a frame.
    if (brightest - darkest < max(0.05, brightest * 0.15) || own.a < 0.99) {
        o_color = middle;
        return;
    }
    // Along the edge: at right angles to the change in brightness.
    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float shortest = min(abs(along.x), abs(along.y)) + max((nw + ne + sw + se) * 0.03, 0.008);
    along = clamp(along / shortest, -6.0, 6.0) * texel;
    vec4 near = 0.5 * (texture(u_texture, v_uv - along * (1.0 / 6.0)) +
                       texture(u_texture, v_uv + along * (1.0 / 6.0)));
    vec4 far = 0.5 * near + 0.25 * (texture(u_texture, v_uv - along * 0.5) +
                                     texture(u_texture, v_uv + along * 0.5));
    // Reaching too far along a curved edge would bring in a colour from beyond it.
    float reach = Brightness(far.rgb);
    o_color = vec4((reach < darkest || reach > brightest ? near : far).rgb, 1.0);
}
