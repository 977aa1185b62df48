#version 330 core
// The 2D layer: canvas pixels (y down) of the area the viewport shows, to clip space.
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in uint aSlot;

uniform vec4 uArea;  // x, y, width, height of the canvas area the viewport covers

out vec2 vUv;
out vec4 vColour;
flat out uint vSlot;

void main() {
    vec2 unit = (aPos - uArea.xy) / uArea.zw;
    gl_Position = vec4(unit.x * 2.0 - 1.0, 1.0 - unit.y * 2.0, 0.0, 1.0);
    vUv = aUv;
    vColour = aColour;
    vSlot = aSlot;
}
