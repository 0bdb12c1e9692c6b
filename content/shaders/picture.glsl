// A picture as it is: sprites, the minimap and signal faces.
#include "shaders/include/common"

uniform vec4 _Color;     // = 1 1 1 1
uniform float _Opacity;  // = 1
uniform sampler2D _MainTex;

VARYING vec4 surface;
VARYING vec2 pictureUv;

#ifdef VERTEX
void main() {
    pictureUv = uv;
    surface = color * tint * _Color * vec4(1.0, 1.0, 1.0, _Opacity);
    gl_Position = worldToClip * vec4(WorldPosition(), 1.0);
}
#else
void main() {
    vec4 shown = surface * texture(_MainTex, pictureUv);
    pixel = vec4(Fogged(shown.rgb), shown.a);
}
#endif
