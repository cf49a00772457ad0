// GlProgram.cpp: shader compilation and linking with the logs turned into an error text.
#include "platform/render/GlProgram.h"

#include <vector>

namespace sinkhole::render {
namespace {

// Returns 0 on failure, a name GL never gives to a shader, with `error` set to the stage and the
// driver's log. The failed shader is already deleted, so Build has to delete only what came back
// non-zero.
GLuint Compile(GLenum type, const std::string& text, std::string& error) {
    const GLuint shader = glCreateShader(type);
    const char* src = text.c_str();
    glShaderSource(shader, 1, &src, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // GL's log length counts the closing null and is 0 when there is no log. The one zeroed
        // byte kept then makes log.data() a valid empty string.
        std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1));
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string(type == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(ShaderDialect dialect, const shaders::ProgramSource& source, std::string& error) {
    const GLuint vs =
        Compile(GL_VERTEX_SHADER,
                ComposeShader(dialect, ShaderStage::Vertex, source.vertex, false, source.defines), error);
    if (!vs) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER,
                              ComposeShader(dialect, ShaderStage::Fragment, source.fragment,
                                            source.fragmentLighting, source.defines),
                              error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it together with the program. That holds
    // for a failed link too, so this comes before the check.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1));
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string("link: ") + log.data();
        glDeleteProgram(program);
        return false;
    }
    // The old program goes only once the new one has linked, so a failed Build leaves a working
    // id_ in place. Uniform locations found before a successful rebuild must be looked up again.
    if (id_) glDeleteProgram(id_);
    id_ = program;
    return true;
}

}  // namespace sinkhole::render
