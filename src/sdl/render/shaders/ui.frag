#version 330 core
// Vertex colour times the batch's texture; slot 0 is plain colour. One texture per batch: Mesa's
// software rasteriser runs every branch of a fragment shader for every pixel, so each further
// texture would cost a sample across the whole frame.
in vec2 vUv;
in vec4 vColour;
flat in uint vSlot;

uniform sampler2D uTex;

out vec4 fragColour;

void main() {
    vec4 t = vec4(1.0);
    if (vSlot != 0u) t = texture(uTex, vUv);
    fragColour = t * vColour;
}
