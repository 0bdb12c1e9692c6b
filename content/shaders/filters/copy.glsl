// The picture, multiplied by the setting.
#include "shaders/include/filter"

#ifdef FRAGMENT
void main() { pixel = Read(vec2(0.0)) * setting; }
#endif
