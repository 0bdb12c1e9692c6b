// The paint on the island's roads. A line or a dash less than a pixel across comes and goes as the car moves, so the
// corners of each mark move apart until it is a pixel across, and it is drawn fainter by as much: far off, a dashed
// line becomes a faint unbroken one, as it looks to the eye. The bake gives each corner its offset from the middle of
// its mark, across the line and along it (none for an unbroken line), and the line's right as its normal.
#include "shaders/include/island-ground"

uniform float _PixelsHigh;  // = 720

VARYING float coverage;

#ifdef VERTEX
// The pixels on a screen `_PixelsHigh` high by which a metre along `direction` at `clip` moves the point.
vec2 OnScreen(vec4 clip, vec3 direction) {
    vec4 step = worldToClip * vec4(direction, 0.0);
    // Clip x is scaled by the height's share of the width; the pixels are square.
    float aspect = length(vec3(worldToClip[0][1], worldToClip[1][1], worldToClip[2][1])) /
                   length(vec3(worldToClip[0][0], worldToClip[1][0], worldToClip[2][0]));
    return (step.xy * clip.w - clip.xy * step.w) / (clip.w * clip.w) * vec2(aspect, 1.0) * _PixelsHigh * 0.5;
}

// An offset from the middle of a mark, stretched to half a pixel at least, given how many pixels a metre spans.
float Widened(float offset, float pixelsPerMetre) { return sign(offset) * max(abs(offset), 0.5 / pixelsPerMetre); }

void main() {
    vec3 world = WorldPosition();
    vec3 right = WorldNormal();
    vec3 along = vec3(-right.z, 0.0, right.x);
    vec4 clip = worldToClip * vec4(world, 1.0);
    // A distant dashed line is drawn unbroken, as faint as its dashes' share of it.
    coverage = color.a;
    // Near the camera nothing needs widening, and behind it the projection means nothing.
    if (clip.w > 1.0) {
        // A mark is a parallelogram on the screen: how thick it is across the line is its area over its length.
        vec2 across = OnScreen(clip, right), ahead = OnScreen(clip, along);
        float area = abs(across.x * ahead.y - across.y * ahead.x) + 1e-6;
        vec2 widened = vec2(Widened(uv.x, area / length(ahead)), Widened(uv.y, area / length(across)));
        world += right * (widened.x - uv.x) + along * (widened.y - uv.y);
        vec2 kept = mix(vec2(1.0), abs(uv) / max(abs(widened), 1e-6), step(1e-6, abs(widened)));
        coverage *= kept.x * kept.y;
    }
    PlaceOnIsland(world, vec3(0.0, 1.0, 0.0));
}
#else
void main() { pixel = vec4(IslandSurface(), coverage); }
#endif
