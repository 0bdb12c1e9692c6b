// Nine texels of a bell curve along the setting, in five reads that each fall between two.
#include "shaders/include/filter"

#ifdef FRAGMENT
vec4 Pair(float texels) { return Read(setting.xy * texels) + Read(setting.xy * -texels); }

void main() { pixel = Read(vec2(0.0)) * 0.2270 + Pair(1.3846) * 0.3162 + Pair(3.2308) * 0.0703; }
#endif
