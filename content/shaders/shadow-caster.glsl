// Depth alone, as the sun sees it.
#include "shaders/include/common"

#ifdef VERTEX
void main() { gl_Position = worldToClip * vec4(WorldPosition(), 1.0); }
#else
void main() { pixel = vec4(1.0); }
#endif
