#version 330 core
// One triangle over the view from the sky's floor up, at the far plane. The ray from the near
// plane to the far one varies linearly over the screen, so it is worked out here, not per pixel.
uniform mat4 uInverseViewProj;
uniform float uFloor;  // the lowest row the sky can show in, in device y
out vec3 vRay;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 2.0 - uFloor : uFloor);
    vec4 far = uInverseViewProj * vec4(p, 1.0, 1.0);
    vec4 near = uInverseViewProj * vec4(p, -1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
