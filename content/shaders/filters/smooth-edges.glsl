// Finds the direction of an edge from the brightness at a pixel's corners, and blurs along it, never across.
// The setting is the size of a texel.
#include "shaders/include/filter"

#ifdef FRAGMENT
float Brightness(float x, float y) { return dot(Read(vec2(x, y) * setting.xy).rg, vec2(0.35, 0.65)); }

void main() {
    float falling = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float rising = Brightness(-0.5, 0.5) - Brightness(0.5, -0.5);
    vec2 along = vec2(falling + rising, rising - falling);
    // The closer an edge is to an axis, the longer its steps. The constant leaves faint detail alone.
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04) * 0.28, -1.4, 1.4) * setting.xy;
    pixel = (Read(along) + Read(-along)) * 0.5;
}
#endif
