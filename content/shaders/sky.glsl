// A cloudless sky.
#include "shaders/include/sky"

#ifdef FRAGMENT
void main() { pixel = vec4(ClearSky(normalize(ray)), 1.0); }
#endif
