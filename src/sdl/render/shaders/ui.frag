#version 330 core
// Vertex colour times the batch's texture; slot 0 is plain colour. One texture per batch: Mesa's
// software rasteriser runs both sides of a branch that differs between pixels, so each further
// texture would cost a sample across the whole batch (and batches with no texture at all use
// ui_plain.frag, which samples nothing).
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
