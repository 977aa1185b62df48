/*
 * Turns a pair of GLSL texts into a linked GL program and rewrites the driver's compile messages
 * so they name the source file. Load reads both files, puts the defines in and hands the texts to
 * Build, which compiles each stage, links them and replaces the held program only once the link
 * has succeeded. Failures leave through error_ and a false return. The GL calls act on the current
 * context, so one must be current when Build runs and when a loaded program is destroyed.
 */
#include "sdl/render/gl/shader_program.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bus::sdl {

namespace {

bool ReadText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports counts the closing null, and a log may end in newlines, so both are
    // trimmed off the end below; a length of 0 gives an empty string.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        if (program) glGetProgramInfoLog(object, length, nullptr, log.data());
        else glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

// The shader returned belongs to the caller, which must delete it. On 0 the shader is already
// deleted and `error` is filled, even when the driver left no log.
GLuint Compile(GLenum kind, const std::string& source, const std::string& name, std::string& error) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    error = NameLogLines(InfoLog(shader, false), name);
    if (error.empty()) error = name + ": does not compile";
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::string ShaderDir() {
    const char* dir = std::getenv("BUS_SHADER_DIR");
    return dir && *dir ? dir : BUS_SIM_SHADER_DIR;
}

std::string NameLogLines(const std::string& log, const std::string& name) {
    // Mesa writes "0:12(5): error: ...", others "0(12) : error ...": both become "name:12: ...".
    std::string out;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t i = 0;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
        std::size_t number = 0, end = 0;
        // For "0:12(5): error: x", i is 1, j stops at 4 and the next colon is at 7, so "12" is
        // kept and the column "(5)" is skipped. A line without such a place keeps its whole text
        // after the name.
        if (i > 0 && i < line.size() && (line[i] == ':' || line[i] == '(')) {
            std::size_t j = i + 1;
            while (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j]))) ++j;
            if (j > i + 1) {
                number = j;
                end = line.find(':', j);
            }
        }
        if (!out.empty()) out += '\n';
        if (number && end != std::string::npos) {
            std::size_t rest = end + 1;
            while (rest < line.size() && line[rest] == ' ') ++rest;
            out += name + ":" + line.substr(i + 1, number - i - 1) + ": " + line.substr(rest);
        } else {
            out += name + ": " + line;
        }
    }
    return out;
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

std::string WithDefines(const std::string& source, const std::string& defines) {
    if (defines.empty()) return source;
    const std::size_t eol = source.find('\n');
    if (eol == std::string::npos) return source + "\n" + defines + "#line 2\n";
    return source.substr(0, eol + 1) + defines + "#line 2\n" + source.substr(eol + 1);
}

bool ShaderProgram::Load(const std::string& dir, const std::string& vertexFile, const std::string& fragmentFile,
                         const std::string& defines) {
    std::string vs, fs;
    if (!ReadText(dir + "/" + vertexFile, vs)) {
        error_ = dir + "/" + vertexFile + ": cannot be read";
        return false;
    }
    if (!ReadText(dir + "/" + fragmentFile, fs)) {
        error_ = dir + "/" + fragmentFile + ": cannot be read";
        return false;
    }
    return Build(WithDefines(vs, defines), vertexFile, WithDefines(fs, defines), fragmentFile);
}

bool ShaderProgram::Build(const std::string& vertexSource, const std::string& vertexName,
                          const std::string& fragmentSource, const std::string& fragmentName) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, vertexName, error_);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, fragmentName, error_);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here; GL frees it when the program goes, so
    // nothing else has to track it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log is read before the delete below, which would take it away. Unlike the compile
        // logs it does not pass through NameLogLines.
        error_ = vertexName + " + " + fragmentName + ": do not link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    if (program_) glDeleteProgram(program_);
    program_ = program;
    error_.clear();
    return true;
}

}  // namespace bus::sdl
