#version 330 core
// Every lit surface of the world: the city (one identity instance) and the instanced models.
// Each face's material, the sun, the sky light and the fog are worked out here, per vertex: the
// meshes are flat-faced and fine enough, and the software rasteriser pays per pixel for every
// instruction of the fragment shader, on both sides of each of its branches.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;   // sRGB
layout(location = 3) in vec2 aUv;
layout(location = 4) in uint aMaterial;
layout(location = 5) in vec4 iModel0;
layout(location = 6) in vec4 iModel1;
layout(location = 7) in vec4 iModel2;
layout(location = 8) in vec4 iModel3;
layout(location = 9) in vec4 iTint;     // linear
layout(location = 10) in vec4 iExtra;   // x glow, y seed

uniform mat4 uViewProj;
uniform mat4 uSunViewProj;
uniform vec3 uSunDir;       // towards the sun
uniform vec3 uSunColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColour;
uniform float uFogDensity;
uniform float uNight;
uniform float uRain;

// Linear colours, fogged: what the face shows without the sun, and the sun's share before the
// shadow. A facade's windows get their own pair (FACADES); the fragment shader picks per pixel.
// Every output is interpolated for each pixel, so each variant passes only what it reads.
out vec3 vLit;
out vec3 vSunLit;
#ifdef FACADES
out vec3 vWindow;
out float vWindowGlow;  // a lit window's brightness at night, fogged
out vec2 vUv;
flat out uint vMaterial;
#endif
#if defined(FACADES) || defined(LIGHTS)
out vec3 vWorld;
#endif
#ifdef SHADOWS
out vec3 vSunPos;  // the shadow map's texture coordinates and depth (the sun's view is orthographic)
#endif
#ifdef LIGHTS
out vec3 vNormal;
out vec3 vBase;    // the face's colour, fogged, for the lamps' light
#endif

invariant gl_Position;

// Material numbers as the meshes carry them.
const uint kPaint = 1u, kAsphalt = 4u, kWater = 8u, kGlass = 9u, kLamp = 10u, kTyre = 11u;

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(model) * aNormal);
    vec3 base = aColour.rgb * aColour.rgb;  // near enough sRGB to linear
    vec3 emit = vec3(0.0);
    float shine = 0.0;  // share of the sky mirrored
    uint m = aMaterial;
    if (m == kPaint) {
        base *= iTint.rgb;
        shine = 0.08;
    } else if (m == kAsphalt) {
        base *= 1.0 - 0.45 * uRain;
        shine = 0.35 * uRain;
    } else if (m == kWater) {
        shine = 0.4;
    } else if (m == kGlass) {
        base = mix(base, vec3(0.03, 0.05, 0.07), 0.5);
        shine = 0.3;
        emit = vec3(1.0, 0.9, 0.7) * 0.15 * uNight;  // cabins lit inside at night
    } else if (m == kLamp) {
        emit = base * iExtra.x * 2.5;
        base *= 0.35;
    } else if (m == kTyre) {
        base *= 0.6;
    }

    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 sun = uSunColour * max(dot(n, uSunDir), 0.0);
    // Powers by multiplying: the software rasteriser's pow and exp are long polynomials.
    vec3 toEye = world.xyz - uCameraPos;
    float distance = length(toEye);
    vec3 v = toEye / max(distance, 1e-4);
    float edge = 1.0 - max(dot(-v, n), 0.0);
    float fresnel = edge * edge * edge;
    float glint = max(dot(reflect(v, n), uSunDir), 0.0);
    glint *= glint * glint;     // ^3
    glint *= glint;             // ^6
    glint *= glint;             // ^12
    glint *= glint;             // ^24
    glint *= glint;             // ^48
    vec3 sheen = uFogColour * 0.6 * fresnel + uSunColour * glint;
    float fog = clamp(1.0 - exp2(-uFogDensity * 1.442695 * distance), 0.0, 1.0);
    float keep = 1.0 - fog;
    vec3 fogged = uFogColour * fog;

    vLit = (base * ambient + emit + shine * sheen) * keep + fogged;
    vSunLit = base * sun * keep;
#ifdef FACADES
    // Dark glass that mirrors the sky; it hardly shows the sun, so it takes no shadow.
    vec3 glass = vec3(0.05, 0.07, 0.09);
    vWindow = (glass * (ambient + sun) + 0.25 * sheen) * keep + fogged;
    vWindowGlow = 0.9 * uNight * keep;
    vUv = aUv;
    vMaterial = m;
#endif
#if defined(FACADES) || defined(LIGHTS)
    vWorld = world.xyz;
#endif
#ifdef SHADOWS
    vSunPos = (uSunViewProj * world).xyz * 0.5 + 0.5;
#endif
#ifdef LIGHTS
    vNormal = n;
    vBase = base * keep;
#endif
    gl_Position = uViewProj * world;
}
