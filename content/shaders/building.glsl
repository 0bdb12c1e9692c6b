// Vertex colours with windows worked out in place of a picture, so that any mix of houses, towers and trees is one
// draw. One unit of uv is one bay by one storey, and the vertex's transparency is how much of it is glass.
#include "shaders/include/diffuse"

uniform vec4 _DarkGlass;    // = 0.15 0.25 0.35 1
uniform vec4 _BrightGlass;  // = 0.55 0.75 0.9 1

VARYING vec4 cellAndOpening;
VARYING vec3 glass;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vec3 facing = WorldNormal();
    float glazing = 1.0 - color.a;
    vec2 opening = glazing > 0.01 ? vec2(mix(0.36, 0.92, glazing), mix(0.48, 0.82, glazing * glazing)) : vec2(0.0);
    cellAndOpening = vec4(uv, opening);

    // Glass mirrors more of the sky the higher it is and the more it faces the sun; a wall of it has the wall's tint.
    float sheen = Saturate(0.12 + world.y / 170.0 + 0.3 * max(dot(facing, toSun.xyz), 0.0));
    glass = mix(_DarkGlass.rgb, _BrightGlass.rgb, sheen) * mix(vec3(1.0), color.rgb + 0.3, 0.6 * glazing * glazing);
    PlaceAndLight(world, facing, vec4(color.rgb, 1.0) * tint);
}
#else
// How much of the pixel lies in its cell's opening. Openings too small to make out become their average, and do not
// flicker.
float Covered(vec2 opening, vec2 offCentre, vec2 sharpness, vec2 distant) {
    vec2 inside = mix(clamp((opening * 0.5 - offCentre) * sharpness + 0.5, 0.0, 1.0), opening, distant);
    return inside.x * inside.y;
}

void main() {
    vec2 cell = cellAndOpening.xy;
    vec2 opening = cellAndOpening.zw;
    vec2 within = fract(cell);
    vec2 offCentre = abs(within - 0.5);
    vec2 blur = fwidth(cell) + 1e-4;
    vec2 sharpness = 1.0 / blur;
    vec2 distant = clamp(blur * 3.0 - 0.6, 0.0, 1.0);

    vec2 pane = floor(cell);
    float variety = fract(dot(pane, vec2(0.37, 0.61)) * (pane.y * 0.13 + 1.7)) - 0.5;
    vec3 window = glass * (1.0 + (0.3 * variety + 0.7 * (within.y - 0.5)) * (1.0 - max(distant.x, distant.y)));

    vec3 wall = LitSurface().rgb;
    vec3 frame = wall * 0.55 + max(wall.r, max(wall.g, wall.b)) * 0.55;
    wall = mix(wall, frame, Covered(opening + sign(opening) * 0.07, offCentre, sharpness, distant));
    pixel = vec4(Fogged(mix(wall, window, Covered(opening, offCentre, sharpness, distant))), 1.0);
}
#endif
