// A soft rounded rectangle on a quad that lies under a car.
#include "shaders/include/common"

uniform vec4 _TintColor;  // = 0 0 0 0.7
uniform float _Softness;  // = 0.5

VARYING vec3 fromCentreAndCover;

#ifdef VERTEX
void main() {
    fromCentreAndCover = vec3(uv * 2.0 - 1.0, _TintColor.a * tint.a);
    gl_Position = worldToClip * vec4(WorldPosition(), 1.0);
}
#else
void main() {
    vec2 beyondCore = max(abs(fromCentreAndCover.xy) - (1.0 - _Softness), 0.0) / _Softness;
    float cover = 1.0 - smoothstep(0.0, 1.0, length(beyondCore));
    pixel = vec4(_TintColor.rgb, cover * fromCentreAndCover.z * (1.0 - FogAmount()));
}
#endif
