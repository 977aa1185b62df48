#version 330 core
// What only a pixel can tell: a facade's windows (FACADES, lit at night), the sun's shadow
// (SHADOWS) and a bounded set of spot and point lights (LIGHTS). The rest comes lit from the
// vertices.
in vec3 vLit;
in vec3 vSunLit;
#ifdef FACADES
in vec3 vWindow;
in float vWindowGlow;
in vec2 vUv;
flat in uint vMaterial;
#endif
#if defined(FACADES) || defined(LIGHTS)
in vec3 vWorld;
#endif
#ifdef SHADOWS
in vec3 vSunPos;
uniform sampler2DShadow uShadowMap;
#endif
#ifdef LIGHTS
in vec3 vNormal;
in vec3 vBase;
const int kMaxLights = 12;
uniform int uLightCount;
uniform vec4 uLightPos[kMaxLights];     // xyz position, w range
uniform vec4 uLightDir[kMaxLights];     // xyz direction, w cosine of the half angle (-1: all round)
uniform vec3 uLightColour[kMaxLights];  // linear, times intensity
#endif

out vec4 fragColour;

const uint kFacade = 2u;

void main() {
    vec3 colour = vLit;
    vec3 sunLit = vSunLit;
#ifdef FACADES
    if (vMaterial == kFacade) {
        // Windows in a grid of 3 m by 3.2 m cells, none low on the ground floor.
        vec2 g = vUv * vec2(1.0 / 3.0, 1.0 / 3.2);
        vec2 f = fract(g);
        if (f.x > 0.2 && f.x < 0.8 && f.y > 0.3 && f.y < 0.82 && vUv.y > 1.6) {
            vec2 cell = floor(g) + floor(vWorld.xz * 0.05);
            float h = fract(fract(cell.x * 0.1031 + cell.y * 0.3183) * (cell.y * 7.13 + cell.x * 3.71 + 19.19));
            colour = vWindow;
            sunLit = vec3(0.0);
            if (h > 0.45) colour += vec3(1.0, 0.78, 0.45) * (0.5 + 0.5 * h) * vWindowGlow;
        }
    }
#endif
#ifdef SHADOWS
    // Past the map's edge its border reads as far: lit.
    sunLit *= texture(uShadowMap, vec3(vSunPos.xy, vSunPos.z - 0.002));
#endif
    colour += sunLit;
#ifdef LIGHTS
    vec3 n = normalize(vNormal);
    vec3 light = vec3(0.0);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = uLightPos[i].xyz - vWorld;
        float d = length(toLight);
        float range = uLightPos[i].w;
        vec3 l = toLight / max(d, 1e-4);
        float cone = uLightDir[i].w > -1.0 ? smoothstep(uLightDir[i].w, mix(uLightDir[i].w, 1.0, 0.35), dot(-l, uLightDir[i].xyz)) : 1.0;
        float fall = max(1.0 - d / range, 0.0);
        light += uLightColour[i] * (cone * fall * fall * (max(dot(n, l), 0.0) * 0.8 + 0.2));
    }
    colour += vBase * light;
#endif
    fragColour = vec4(sqrt(colour), 1.0);  // near enough linear to sRGB
}
