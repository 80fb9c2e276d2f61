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
vec4 At(ivec2 texel, ivec2 top) {
    return texelFetch(u_texture, clamp(texel, ivec2(0), top), 0);
}

void main() {
    ivec2 size = textureSize(u_texture, 0);
    ivec2 top = size - 1;
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec2 texel = 1.0 / vec2(size);
    vec4 own = texelFetch(u_texture, at, 0);
    // The window's alpha stays whole.
    vec4 middle = vec4(own.rgb, 1.0);
    vec4 north_west = At(at + ivec2(-1, 1), top);
    vec4 north_east = At(at + ivec2(1, 1), top);
    vec4 south_west = At(at + ivec2(-1, -1), top);
    vec4 south_east = At(at + ivec2(1, -1), top);
    float m = Brightness(middle.rgb);
    float nw = Brightness(north_west.rgb);
    float ne = Brightness(north_east.rgb);
    float sw = Brightness(south_west.rgb);
    float se = Brightness(south_east.rgb);
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    // Flat areas and faint edges stay as they are, which keeps fine patterns sharp, and so do the
    // pixels of and beside text in the scene, which its material marked with an alpha below 1.
    float marked = min(own.a, min(min(north_west.a, north_east.a), min(south_west.a, south_east.a)));
    if (brightest - darkest < max(0.05, brightest * 0.15) || marked < 0.99) {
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
