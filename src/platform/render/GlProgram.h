// GlProgram.h: a linked GL shader program with its uniform locations looked up once.
#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>

#include "platform/render/ShaderSources.h"

namespace sinkhole::render {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Compiles and links; on failure returns false and `error` holds the compiler's log.
    bool Build(ShaderDialect dialect, const shaders::ProgramSource& source, std::string& error);
    GLuint Id() const { return id_; }
    // Location of a uniform, -1 when the program has none of that name (GL then ignores the set).
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace sinkhole::render
