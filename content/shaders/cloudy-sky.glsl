// The sky under a drifting layer of clouds. The picture's alpha is their cover and its red how much sun they catch.
#include "shaders/include/sky"

uniform vec4 _CloudColor;  // = 1 0.97 0.92 1
uniform vec4 _CloudShade;  // = 0.72 0.75 0.86 1
uniform float _Tiling;     // = 0.16
uniform float _Drift;      // = 0.001
uniform sampler2D _MainTex;

#ifdef FRAGMENT
void main() {
    vec3 direction = normalize(ray);
    // Adding to the height bends the layer down into a dome, which keeps far clouds from shrinking to noise.
    vec2 onLayer = direction.xz * (_Tiling / (abs(direction.y) + 0.2));
    vec4 cloud = textureLod(_MainTex, onLayer + eye.w * _Drift, 0.0);
    float cover = cloud.a * _CloudColor.a * Saturate(direction.y * 7.0 - 0.1);
    pixel = vec4(mix(ClearSky(direction), mix(_CloudShade.rgb, _CloudColor.rgb, cloud.r), cover), 1.0);
}
#endif
