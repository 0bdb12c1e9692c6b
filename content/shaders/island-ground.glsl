// The ground shader, under the shadows that the bake has painted for everything that stands still.
#include "shaders/include/diffuse"

uniform float _TileSize;      // = 8
uniform float _IslandCorner;  // = 0
uniform float _IslandSize;    // = 1
uniform vec4 _Shade;          // = 0.6 0.6 0.7 1
uniform sampler2D _MainTex;
uniform sampler2D _Sunlight;

VARYING vec4 grainAndIslandUv;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vec2 onIsland = (world.xz - _IslandCorner) / _IslandSize;
    grainAndIslandUv = vec4(world.xz / _TileSize, onIsland.x, 1.0 - onIsland.y);
    PlaceAndLight(world, WorldNormal(), color);
}
#else
void main() {
    vec3 grain = texture(_MainTex, grainAndIslandUv.xy).rgb * 2.0;
    vec3 shade = mix(_Shade.rgb, vec3(1.0), texture(_Sunlight, grainAndIslandUv.zw).r);
    pixel = vec4(Fogged(LitSurface().rgb * grain * shade), 1.0);
}
#endif
