// ShaderSources.h: the renderer's shaders, one body each, given a version and precision prefix at load.
#pragma once

#include <string>
#include <string_view>

namespace sinkhole::render {

enum class ShaderDialect { Desktop330, Es300 };
enum class ShaderStage { Vertex, Fragment };

// The full text of a shader for the dialect: version line, precision lines for ES, the defines, the vertex
// store's reader (vertex stages; used when PULLED is defined) or the display encoding (fragment stages), the
// shared lighting functions when asked for, then the body.
std::string ComposeShader(ShaderDialect dialect, ShaderStage stage, std::string_view body,
                          bool withLighting = false, std::string_view defines = {});

namespace shaders {
extern const std::string_view kEncode;  // linear to display colour, in front of every fragment stage
extern const std::string_view kLighting;  // sun with filtered shadow, sky ambient, display encoding
extern const std::string_view kPulledVertex;  // a pulled draw's vertex read from the vertex store
extern const std::string_view kLitVertex;
extern const std::string_view kLitFragment;
extern const std::string_view kDepthVertex;
extern const std::string_view kDepthFragment;
extern const std::string_view kGroundVertex;
extern const std::string_view kGroundFragment;
extern const std::string_view kPitVertex;
extern const std::string_view kPitFragment;
extern const std::string_view kParticleVertex;
extern const std::string_view kParticleFragment;
extern const std::string_view kLineVertex;
extern const std::string_view kLineFragment;
extern const std::string_view kPresentVertex;
extern const std::string_view kPresentFragment;
extern const std::string_view kContactVertex;
extern const std::string_view kContactFragment;

// Every vertex and fragment pair, for loading and for checking that all of them compile.
struct ProgramSource {
    std::string_view name;
    std::string_view vertex;
    std::string_view fragment;
    bool fragmentLighting;
    std::string_view defines;  // put in front of both stages, for variants of one source
};
extern const ProgramSource kAll[11];
}  // namespace shaders

}  // namespace sinkhole::render
