// A soft round spot with no texture: smoke, dust, sparks, glows and flares.
#include "shaders/include/common"

uniform vec4 _Tint;       // = 1 1 1 1
uniform float _Opacity;   // = 1
uniform float _Hardness;  // = 1

VARYING vec4 surface;
VARYING vec2 fromCentre;

#ifdef VERTEX
void main() {
    fromCentre = uv * 2.0 - 1.0;
    surface = color * tint * _Tint * vec4(1.0, 1.0, 1.0, _Opacity);
    gl_Position = worldToClip * vec4(WorldPosition(), 1.0);
}
#else
void main() {
    float cover = Saturate((1.0 - dot(fromCentre, fromCentre)) * _Hardness);
    pixel = vec4(surface.rgb, surface.a * cover * cover * (1.0 - FogAmount()));
}
#endif
