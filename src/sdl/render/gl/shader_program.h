// A GL program made from a vertex and a fragment shader file. A shader that fails to compile or
// link gives an error naming the file and the line the driver complained about, so a typo in a
// shader is found at start, not by a black screen.
#pragma once
#include <epoxy/gl.h>

#include <string>

namespace bus::sdl {

// Where shader files are read from: $BUS_SHADER_DIR, else the folder the build was made from.
std::string ShaderDir();

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Reads `<dir>/<vertexFile>` and `<dir>/<fragmentFile>`, compiles and links them. False with
    // error() set ("sky.frag:12: error: ..."); a program that was loaded before is kept then.
    // `defines` (lines such as "#define SHADOWS 1\n") go in after each file's #version line, so
    // one file gives the variants a frame picks from; errors keep the file's own line numbers.
    bool Load(const std::string& dir, const std::string& vertexFile, const std::string& fragmentFile,
              const std::string& defines = "");
    // The same from source texts; `vertexName` and `fragmentName` name them in errors.
    bool Build(const std::string& vertexSource, const std::string& vertexName, const std::string& fragmentSource,
               const std::string& fragmentName);

    GLuint id() const { return program_; }
    bool loaded() const { return program_ != 0; }
    const std::string& error() const { return error_; }
    void Use() const { glUseProgram(program_); }
    // -1 when the program has no such uniform (or the compiler dropped it as unused).
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
    std::string error_;
};

// `defines` put in after the first line of `source` (its #version), lines renumbered to match.
std::string WithDefines(const std::string& source, const std::string& defines);

// The driver's log with its "0:12(5):" or "0(12) :" places turned into "name:12:"; exposed for tests.
std::string NameLogLines(const std::string& log, const std::string& name);

}  // namespace bus::sdl
