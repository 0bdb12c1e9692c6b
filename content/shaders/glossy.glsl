// A colour under a clear coat that mirrors a cube map: car paint, glass, chrome and plastic.
#include "shaders/include/common"

uniform vec4 _Color;             // = 1 1 1 1
uniform float _Reflectivity;     // = 0.12
uniform float _EdgeReflectivity; // = 0.7
uniform float _Metallic;         // = 0
uniform float _Highlight;        // = 1
uniform float _Sharpness;        // = 300
uniform float _Emission;         // = 0
uniform float _ShadowIntensity;  // = 0
uniform sampler2D _AO;
uniform samplerCube _ReflectionTex;

VARYING vec4 albedo;
VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
VARYING vec2 occlusionUv;

#ifdef VERTEX
void main() {
    worldPosition = WorldPosition();
    worldNormal = WorldNormal();
    occlusionUv = uv;
    albedo = color * tint * _Color;
    gl_Position = worldToClip * vec4(worldPosition, 1.0);
}
#else
// Schlick's stand-in for pow(x, power).
float Lobe(float x, float power) { return x / (power - power * x + x); }

void main() {
    vec3 facing = normalize(worldNormal);
    vec3 toEye = normalize(eye.xyz - worldPosition);
    vec3 mirrored = reflect(-toEye, facing);
    float sunlit = Sunlit(worldPosition, facing) * (1.0 - _ShadowIntensity);
    float grazing = 1.0 - Saturate(dot(facing, toEye));

    vec3 base = albedo.rgb * albedo.rgb;
    vec3 light = AmbientLight(facing) + SunLight(facing) * sunlit + LampLight(worldPosition, facing);
    vec3 surroundings = textureLod(_ReflectionTex, mirrored, 0.0).rgb;
    surroundings *= surroundings * (1.4 - 0.5 * _ShadowIntensity);
    vec3 body = base * mix(light, surroundings + 0.15 * light, _Metallic);

    float coat = mix(_Reflectivity, _EdgeReflectivity, grazing * grazing * grazing * grazing);
    float towardsSun = Saturate(dot(mirrored, toSun.xyz));
    float glint = Lobe(towardsSun, _Sharpness) * _Highlight * sunlit;
    vec3 sheen = base * (Lobe(towardsSun, 10.0) * _Metallic * sunlit);

    vec3 linear = mix(body, surroundings, coat) + sunLight.rgb * (glint + sheen) + base * _Emission;
    vec3 shown = sqrt(linear) * textureLod(_AO, occlusionUv, 0.0).r;
    pixel = vec4(Fogged(shown), Saturate(albedo.a + coat + glint));
}
#endif
