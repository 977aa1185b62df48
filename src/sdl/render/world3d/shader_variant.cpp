/*
 * Reads both shader files whole, puts the same defines into each text and hands the two to the
 * program's Build, whose result is the answer.
 */
#include "sdl/render/world3d/shader_variant.h"

#include <fstream>
#include <sstream>

namespace bus::sdl {

namespace {

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

}  // namespace

std::string WithDefines(const std::string& source, const std::string& defines) {
    if (defines.empty()) return source;
    const std::size_t eol = source.find('\n');
    if (eol == std::string::npos) return source + "\n" + defines + "#line 2\n";
    return source.substr(0, eol + 1) + defines + "#line 2\n" + source.substr(eol + 1);
}

bool LoadShaderVariant(ShaderProgram& program, const std::string& dir, const std::string& vertexFile,
                       const std::string& fragmentFile, const std::string& defines) {
    std::string vs, fs;
    // A file that fails to open goes to Build as empty source, with the path and the reason in its
    // name.
    if (!ReadFile(dir + "/" + vertexFile, vs))
        return program.Build("", dir + "/" + vertexFile + " (cannot be read)", "", fragmentFile);
    if (!ReadFile(dir + "/" + fragmentFile, fs))
        return program.Build(WithDefines(vs, defines), vertexFile, "", dir + "/" + fragmentFile + " (cannot be read)");
    return program.Build(WithDefines(vs, defines), vertexFile, WithDefines(fs, defines), fragmentFile);
}

}  // namespace bus::sdl
