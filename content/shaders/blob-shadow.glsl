// Shade that is modelled in vertex alpha and that the game fades as a whole: the shadow under the player's car.
#include "shaders/include/common"

uniform vec4 _TintColor;  // = 0 0 0 1
uniform float _Lift;      // = 0.05

VARYING float cover;

#ifdef VERTEX
void main() {
    cover = color.a * tint.a * _TintColor.a;
    // It pitches and rolls with the car, and would dip into the road without the lift.
    gl_Position = worldToClip * vec4(WorldPosition() + vec3(0.0, _Lift, 0.0), 1.0);
}
#else
void main() { pixel = vec4(_TintColor.rgb, cover * (1.0 - FogAmount())); }
#endif
