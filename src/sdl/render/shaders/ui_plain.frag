#version 330 core
// The 2D layer's batches without a picture: the vertex colour alone.
in vec4 vColour;

out vec4 fragColour;

void main() { fragColour = vColour; }
