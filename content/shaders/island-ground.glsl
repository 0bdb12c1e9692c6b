// All land and paving of the island.
#include "shaders/include/island-ground"

#ifdef VERTEX
void main() { PlaceOnIsland(WorldPosition(), WorldNormal()); }
#else
void main() { pixel = vec4(IslandSurface(), 1.0); }
#endif
