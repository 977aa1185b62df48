#version 330 core
// Sun and sky light, a bounded set of spot and point lights, the materials' own looks
// (facade windows lit at night, wet asphalt, glowing lamps), the sun's shadow and fog.
in vec3 vWorld;
in vec3 vNormal;
in vec3 vColour;
in vec2 vUv;
flat in uint vMaterial;
in vec3 vTint;
in vec2 vExtra;
in vec4 vSunPos;

const int kMaxLights = 12;
uniform vec3 uSunDir;       // towards the sun
uniform vec3 uSunColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColour;
uniform float uFogDensity;
uniform float uNight;
uniform float uRain;
uniform int uLightCount;
uniform vec4 uLightPos[kMaxLights];     // xyz position, w range
uniform vec4 uLightDir[kMaxLights];     // xyz direction, w cosine of the half angle (-1: all round)
uniform vec3 uLightColour[kMaxLights];  // linear, times intensity
uniform sampler2DShadow uShadowMap;
uniform int uShadows;

out vec4 fragColour;

// Material numbers as the meshes carry them.
const uint kPlain = 0u, kPaint = 1u, kFacade = 2u, kRoof = 3u, kAsphalt = 4u, kMarking = 5u, kPavement = 6u,
           kGrass = 7u, kWater = 8u, kGlass = 9u, kLamp = 10u, kTyre = 11u;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

float SunShadow(vec3 n) {
    if (uShadows == 0) return 1.0;
    vec3 p = vSunPos.xyz / vSunPos.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    float bias = 0.0015 + 0.002 * (1.0 - max(dot(n, uSunDir), 0.0));
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float lit = 0.0;
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * texel, p.z - bias));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * texel, p.z - bias));
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * texel, p.z - bias));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * texel, p.z - bias));
    return lit * 0.25;
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 base = vColour;
    vec3 emit = vec3(0.0);
    float shine = 0.0;  // share of the sky reflected
    uint m = vMaterial;
    if (m == kPaint) {
        base *= vTint;
        shine = 0.08;
    } else if (m == kFacade) {
        // Windows in a grid of 3 m by 3.2 m cells, none on the ground floor's lower half.
        vec2 cell = floor(vUv / vec2(3.0, 3.2));
        vec2 f = fract(vUv / vec2(3.0, 3.2));
        bool window = f.x > 0.2 && f.x < 0.8 && f.y > 0.3 && f.y < 0.82 && vUv.y > 1.6;
        if (window) {
            float h = Hash(cell + vec2(floor(vWorld.x * 0.05), floor(vWorld.z * 0.05)));
            base = vec3(0.05, 0.07, 0.09);
            shine = 0.25;
            if (h > 0.45) emit = vec3(1.0, 0.78, 0.45) * (0.5 + 0.5 * h) * uNight * 0.9;
        }
    } else if (m == kAsphalt) {
        base *= mix(1.0, 0.55, uRain);
        shine = 0.35 * uRain;
    } else if (m == kWater) {
        shine = 0.4;
    } else if (m == kGlass) {
        base = mix(base, vec3(0.03, 0.05, 0.07), 0.5);
        shine = 0.3;
        emit = vec3(1.0, 0.9, 0.7) * 0.15 * uNight;  // cabins lit inside at night
    } else if (m == kLamp) {
        float glow = vExtra.x;
        emit = base * glow * 2.5;
        base *= 0.35;
    } else if (m == kTyre) {
        base *= 0.6;
    }

    float sunLit = max(dot(n, uSunDir), 0.0) * SunShadow(n);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 light = ambient + uSunColour * sunLit;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = uLightPos[i].xyz - vWorld;
        float d = length(toLight);
        float range = uLightPos[i].w;
        if (d > range) continue;
        vec3 l = toLight / max(d, 1e-4);
        float cone = 1.0;
        if (uLightDir[i].w > -1.0) {
            float c = dot(-l, uLightDir[i].xyz);
            cone = smoothstep(uLightDir[i].w, mix(uLightDir[i].w, 1.0, 0.35), c);
        }
        float fall = 1.0 - d / range;
        light += uLightColour[i] * cone * fall * fall * (max(dot(n, l), 0.0) * 0.8 + 0.2);
    }
    vec3 colour = base * light + emit;
    if (shine > 0.0) {
        vec3 v = normalize(vWorld - uCameraPos);
        vec3 r = reflect(v, n);
        float fresnel = pow(1.0 - max(dot(-v, n), 0.0), 3.0);
        float spec = pow(max(dot(r, uSunDir), 0.0), 48.0) * sunLit;
        colour += shine * (uFogColour * 0.6 * fresnel + uSunColour * spec);
    }
    float dist = length(vWorld - uCameraPos);
    float fog = 1.0 - exp(-uFogDensity * dist);
    colour = mix(colour, uFogColour, clamp(fog, 0.0, 1.0));
    fragColour = vec4(pow(colour, vec3(1.0 / 2.2)), 1.0);
}
