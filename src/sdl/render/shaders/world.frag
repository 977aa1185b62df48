#version 330 core
// The materials' own looks (facade windows lit at night, wet asphalt, glowing lamps), the sun's
// shadow (SHADOWS) and a bounded set of spot and point lights (LIGHTS).
in vec3 vWorld;
in vec3 vNormal;
in vec3 vColour;
in vec2 vUv;
flat in uint vMaterial;
in float vGlow;
in vec3 vAmbient;
in vec3 vSun;
in vec3 vSheen;
in float vFog;
#ifdef SHADOWS
in vec3 vSunPos;
uniform sampler2DShadow uShadowMap;
#endif

uniform vec3 uFogColour;
uniform float uNight;
uniform float uRain;
#ifdef LIGHTS
const int kMaxLights = 12;
uniform int uLightCount;
uniform vec4 uLightPos[kMaxLights];     // xyz position, w range
uniform vec4 uLightDir[kMaxLights];     // xyz direction, w cosine of the half angle (-1: all round)
uniform vec3 uLightColour[kMaxLights];  // linear, times intensity
#endif

out vec4 fragColour;

// Material numbers as the meshes carry them.
const uint kPaint = 1u, kFacade = 2u, kAsphalt = 4u, kWater = 8u, kGlass = 9u, kLamp = 10u, kTyre = 11u;

void main() {
    vec3 base = vColour;
    vec3 emit = vec3(0.0);
    float shine = 0.0;  // share of the sky mirrored
    uint m = vMaterial;
    if (m == kFacade) {
        // Windows in a grid of 3 m by 3.2 m cells, none low on the ground floor.
        vec2 g = vUv * vec2(1.0 / 3.0, 1.0 / 3.2);
        vec2 f = fract(g);
        if (f.x > 0.2 && f.x < 0.8 && f.y > 0.3 && f.y < 0.82 && vUv.y > 1.6) {
            vec2 cell = floor(g) + floor(vWorld.xz * 0.05);
            float h = fract(fract(cell.x * 0.1031 + cell.y * 0.3183) * (cell.y * 7.13 + cell.x * 3.71 + 19.19));
            base = vec3(0.05, 0.07, 0.09);
            shine = 0.25;
            if (h > 0.45) emit = vec3(1.0, 0.78, 0.45) * (0.5 + 0.5 * h) * uNight * 0.9;
        }
    } else if (m == kAsphalt) {
        base *= 1.0 - 0.45 * uRain;
        shine = 0.35 * uRain;
    } else if (m == kPaint) {
        shine = 0.08;
    } else if (m == kWater) {
        shine = 0.4;
    } else if (m == kGlass) {
        base = mix(base, vec3(0.03, 0.05, 0.07), 0.5);
        shine = 0.3;
        emit = vec3(1.0, 0.9, 0.7) * 0.15 * uNight;  // cabins lit inside at night
    } else if (m == kLamp) {
        emit = base * vGlow * 2.5;
        base *= 0.35;
    } else if (m == kTyre) {
        base *= 0.6;
    }

    vec3 sun = vSun;
#ifdef SHADOWS
    vec3 p = vSunPos;
    // One tap: the map's linear filter already compares the four texels round it.
    if (p.x > 0.0 && p.x < 1.0 && p.y > 0.0 && p.y < 1.0 && p.z < 1.0) sun *= texture(uShadowMap, vec3(p.xy, p.z - 0.002));
#endif
    vec3 light = vAmbient + sun;
#ifdef LIGHTS
    vec3 n = normalize(vNormal);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = uLightPos[i].xyz - vWorld;
        float d = length(toLight);
        float range = uLightPos[i].w;
        vec3 l = toLight / max(d, 1e-4);
        float cone = uLightDir[i].w > -1.0 ? smoothstep(uLightDir[i].w, mix(uLightDir[i].w, 1.0, 0.35), dot(-l, uLightDir[i].xyz)) : 1.0;
        float fall = max(1.0 - d / range, 0.0);
        light += uLightColour[i] * (cone * fall * fall * (max(dot(n, l), 0.0) * 0.8 + 0.2));
    }
#endif
    vec3 colour = base * light + emit + shine * vSheen;
    colour = mix(colour, uFogColour, vFog);
    fragColour = vec4(sqrt(colour), 1.0);  // near enough linear to sRGB
}
