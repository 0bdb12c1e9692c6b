// Lit fragments that a particle system throws.
#include "shaders/include/diffuse"

uniform vec4 _Tint;  // = 1 1 1 1

#ifdef VERTEX
void main() { PlaceAndLight(WorldPosition(), WorldNormal(), color * tint * _Tint); }
#else
void main() { pixel = vec4(Fogged(LitSurface().rgb), 1.0); }
#endif
