// A matte surface with grain laid on from above, so that roads and terrain need no texture coordinates.
// Mid grey in the picture leaves the vertex colour as it is.
#include "shaders/include/diffuse"

uniform vec4 _Color;          // = 1 1 1 1
uniform float _TileSize;      // = 8
uniform sampler2D _MainTex;

VARYING vec2 grainUv;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    grainUv = world.xz / _TileSize;
    PlaceAndLight(world, WorldNormal(), color * tint * _Color);
}
#else
void main() { pixel = vec4(Fogged(LitSurface().rgb * texture(_MainTex, grainUv).rgb * 2.0), 1.0); }
#endif
