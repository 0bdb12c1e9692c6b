// Vertex colours in sun and shade. The cheapest lit surface, and what most of the world is made of.
#include "shaders/include/diffuse"

uniform vec4 _Color;  // = 1 1 1 1

#ifdef VERTEX
void main() { PlaceAndLight(WorldPosition(), WorldNormal(), color * tint * _Color); }
#else
void main() {
    vec4 lit = LitSurface();
    pixel = vec4(Fogged(lit.rgb), lit.a);
}
#endif
