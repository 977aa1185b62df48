// A shader program built from its files with a few #defines put in after the #version line, so
// one file gives the variants a frame picks from (with or without shadows, with or without the
// night's lights) and llvmpipe never pays for what a frame does not use. Errors keep naming the
// file and its own line numbers.
#pragma once
#include <string>

#include "sdl/render/gl/shader_program.h"

namespace bus::sdl {

// `defines`: lines such as "#define SHADOWS 1\n". False with program.error() set.
bool LoadShaderVariant(ShaderProgram& program, const std::string& dir, const std::string& vertexFile,
                       const std::string& fragmentFile, const std::string& defines);

// The same on texts, for tests: the defines go after the first line of each source.
std::string WithDefines(const std::string& source, const std::string& defines);

}  // namespace bus::sdl
