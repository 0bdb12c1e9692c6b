// A wall in its vertex colour with windows cut in by a picture. Where the picture's alpha is 1 its colour is the
// glass itself; where it is 0 its colour shades the wall, mid grey changing nothing.
#include "shaders/include/diffuse"

uniform vec4 _Color;          // = 1 1 1 1
uniform float _Tiling;        // = 1
uniform sampler2D _MainTex;

VARYING vec3 uvAndSheen;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vec3 facing = WorldNormal();
    float grazing = 1.0 - abs(dot(facing, normalize(eye.xyz - world)));
    uvAndSheen = vec3(uv * _Tiling, 0.7 + 0.35 * grazing + 0.3 * max(dot(facing, toSun.xyz), 0.0));
    PlaceAndLight(world, facing, color * tint * _Color);
}
#else
void main() {
    vec4 picture = texture(_MainTex, uvAndSheen.xy);
    pixel = vec4(Fogged(picture.rgb * mix(LitSurface().rgb * 2.0, vec3(uvAndSheen.z), picture.a)), 1.0);
}
#endif
