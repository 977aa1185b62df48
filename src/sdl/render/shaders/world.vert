#version 330 core
// Every lit surface of the world: the city (one identity instance) and the instanced models.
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

out vec3 vWorld;
out vec3 vNormal;
out vec3 vColour;
out vec2 vUv;
flat out uint vMaterial;
out vec3 vTint;
out vec2 vExtra;
out vec4 vSunPos;

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;
    vColour = pow(aColour.rgb, vec3(2.2));
    vUv = aUv;
    vMaterial = aMaterial;
    vTint = iTint.rgb;
    vExtra = iExtra.xy;
    vSunPos = uSunViewProj * world;
    gl_Position = uViewProj * world;
}
