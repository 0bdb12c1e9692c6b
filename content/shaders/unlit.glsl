// Vertex colours as they are: markers, sky-lit signs, glows and skid marks.
#include "shaders/include/common"

uniform vec4 _Color;     // = 1 1 1 1
uniform float _Opacity;  // = 1

VARYING vec4 surface;

#ifdef VERTEX
void main() {
    surface = color * tint * _Color * vec4(1.0, 1.0, 1.0, _Opacity);
    gl_Position = worldToClip * vec4(WorldPosition(), 1.0);
}
#else
void main() { pixel = vec4(Fogged(surface.rgb), surface.a); }
#endif
