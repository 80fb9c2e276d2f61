// Flagstones whose joints are dark: each pixel takes the share of a joint that falls within it, so that a
// joint thinner than a pixel stays whole, only fainter. A stone's alpha runs from 0 to 1 outwards, and its
// texture coordinates are its distance from the nearer of its sides along the radii, and its depth.
#include "lighting.glsl"

uniform sampler2D u_texture;

in vec2 v_uv;
in vec3 v_local;

// Half a joint's width.
const float kJoint = 0.035;

// How much of the pixel around that distance from an edge lies on the joint.
float Joint(float distance) {
    float reach = max(length(vec2(dFdx(distance), dFdy(distance))), 1e-5) * 0.5;
    return clamp((min(distance + reach, kJoint) - max(distance - reach, -kJoint)) / (2.0 * reach), 0.0, 1.0);
}

void main() {
    float across = min(v_color.a, 1.0 - v_color.a) * v_uv.y;
    float joint = max(Joint(across), Joint(v_uv.x));
    vec3 color = v_color.rgb * texture(u_texture, v_local.xz * 0.3).rgb * (1.0 - joint);
    Output(vec4(Exposed(color * color * v_diffuse), 1.0));
}
