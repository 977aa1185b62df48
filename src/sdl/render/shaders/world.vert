#version 330 core
// Every lit surface of the world: the city (one identity instance) and the instanced models.
// The sun, the sky light and the fog are worked out here, per vertex: the meshes are flat-faced
// and fine enough, and the software rasteriser pays per pixel for everything left to the
// fragment shader.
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

out vec3 vWorld;
out vec3 vNormal;
out vec3 vColour;   // linear, tinted for paint
out vec2 vUv;
flat out uint vMaterial;
out float vGlow;
out vec3 vAmbient;  // sky and ground light
out vec3 vSun;      // sunlight reaching the face, before the shadow
out vec3 vSheen;    // the sky and the sun mirrored by a shiny face, before its shine
out float vFog;
#ifdef SHADOWS
out vec3 vSunPos;  // the shadow map's texture coordinates and depth (the sun's view is orthographic)
#endif

invariant gl_Position;

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(model) * aNormal);
    vWorld = world.xyz;
    vNormal = n;
    vec3 c = aColour.rgb * aColour.rgb;  // near enough sRGB to linear
    vColour = aMaterial == 1u ? c * iTint.rgb : c;
    vUv = aUv;
    vMaterial = aMaterial;
    vGlow = iExtra.x;
    vAmbient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vSun = uSunColour * max(dot(n, uSunDir), 0.0);
    vec3 v = normalize(world.xyz - uCameraPos);
    vec3 r = reflect(v, n);
    float fresnel = pow(1.0 - max(dot(-v, n), 0.0), 3.0);
    vSheen = uFogColour * 0.6 * fresnel + uSunColour * pow(max(dot(r, uSunDir), 0.0), 48.0);
    vFog = clamp(1.0 - exp(-uFogDensity * length(world.xyz - uCameraPos)), 0.0, 1.0);
#ifdef SHADOWS
    vSunPos = (uSunViewProj * world).xyz * 0.5 + 0.5;
#endif
    gl_Position = uViewProj * world;
}
