#version 330 core
// Vertex colour times the batch's texture in the vertex's slot; slot 0 is plain colour. The
// textures have no mipmaps, so sampling inside the branches is well defined.
in vec2 vUv;
in vec4 vColour;
flat in uint vSlot;

uniform sampler2D uTex[15];

out vec4 fragColour;

void main() {
    vec4 t = vec4(1.0);
    switch (vSlot) {
        case 1u: t = texture(uTex[0], vUv); break;
        case 2u: t = texture(uTex[1], vUv); break;
        case 3u: t = texture(uTex[2], vUv); break;
        case 4u: t = texture(uTex[3], vUv); break;
        case 5u: t = texture(uTex[4], vUv); break;
        case 6u: t = texture(uTex[5], vUv); break;
        case 7u: t = texture(uTex[6], vUv); break;
        case 8u: t = texture(uTex[7], vUv); break;
        case 9u: t = texture(uTex[8], vUv); break;
        case 10u: t = texture(uTex[9], vUv); break;
        case 11u: t = texture(uTex[10], vUv); break;
        case 12u: t = texture(uTex[11], vUv); break;
        case 13u: t = texture(uTex[12], vUv); break;
        case 14u: t = texture(uTex[13], vUv); break;
        case 15u: t = texture(uTex[14], vUv); break;
        default: break;
    }
    fragColour = t * vColour;
}
