// A matte surface under a picture.
#include "shaders/include/diffuse"

uniform vec4 _Color;          // = 1 1 1 1
uniform float _Tiling;        // = 1
uniform sampler2D _MainTex;

VARYING vec2 pictureUv;

#ifdef VERTEX
void main() {
    pictureUv = uv * _Tiling;
    PlaceAndLight(WorldPosition(), WorldNormal(), color * tint * _Color);
}
#else
void main() {
    vec4 lit = LitSurface() * texture(_MainTex, pictureUv);
    pixel = vec4(Fogged(lit.rgb), lit.a);
}
#endif
