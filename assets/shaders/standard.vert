#include "standard.glsl"

void main() {
    Place(a_position, a_normal);
}
