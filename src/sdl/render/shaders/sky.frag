#version 330 core
// The sky seen along each pixel's ray: from the horizon's haze up to the zenith, darker at
// night, with the sun's disc and the fog closing it in.
in vec3 vRay;
uniform vec3 uSkyColour;   // linear
uniform vec3 uFogColour;   // linear
uniform vec3 uSunDir;
uniform vec3 uSunColour;
uniform float uNight;
uniform float uFog;
out vec4 fragColour;

void main() {
    vec3 dir = normalize(vRay);
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 zenith = uSkyColour * vec3(0.3, 0.5, 1.0) * mix(1.0, 0.25, uNight);
    vec3 horizon = uSkyColour * mix(0.72, 0.6, uNight) + vec3(0.04) * (1.0 - uNight);
    vec3 colour = mix(horizon, zenith, pow(up, 0.35));
    float s = dot(dir, uSunDir);
    colour += uSunColour * (smoothstep(0.9992, 0.9996, s) * 4.0 + pow(max(s, 0.0), 64.0) * 0.25) * (1.0 - uFog);
    if (dir.y < 0.0) colour = mix(colour, uFogColour, 0.7);
    colour = mix(colour, uFogColour, uFog);
    fragColour = vec4(sqrt(colour), 1.0);
}
