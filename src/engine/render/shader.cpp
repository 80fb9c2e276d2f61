/*
 * Builds GL programs from the GLSL files under Shaders/ and sets their uniforms. Named keeps one
 * object for each name in the run, and nothing is compiled until the first Use, which needs a
 * current GL context. Link then joins a vertex and a fragment stage and notes where the active
 * uniforms lie, so that the setters look a name up here instead of asking the driver. A setter
 * writes to whatever program is current, so a successful Use of the same shader has to come before
 * it.
 */
#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <array>
#include <sstream>

#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/resources/resources.h"
#include "platform/files.h"

namespace spinwright {
namespace {

// A GLSL ES 3.00 source must begin with its version line, so this goes in front of the finished
// text, once for each stage. The language gives sampler3D no default precision, nor float in a
// fragment shader.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler3D;\n";
constexpr std::string_view kInclude = "#include \"";

struct Library {
    std::map<std::string, std::shared_ptr<Shader>> shaders;
};

std::filesystem::path SourceFile(const std::string& file) {
    return Resources::FileOf("Shaders/" + file);
}

// Puts included files in place of their lines, at any depth, since GLSL ES has no include of its
// own. The directive must stand at the very start of a line, and the name runs to the last quote:
// in #include "a.glsl" it starts at 10 and the quote is at 16, which leaves six characters. Names
// count from Shaders/, also inside an included file.
std::string ReadSource(const std::string& file) {
    const auto text = platform::ReadFile(SourceFile(file));
    if (!text) throw std::runtime_error("missing shader source " + file);
    std::istringstream lines(*text);
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        const bool includes = line.starts_with(kInclude);
        source += includes ? ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()))
                           : line + '\n';
    }
    return source;
}

void AttachStage(GLuint program, GLenum kind, const std::string& file) {
    const std::string source = std::string(kPreamble) + ReadSource(file);
    const char* text = source.c_str();
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint compiled = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    std::array<char, 2048> report{};
    glGetShaderInfoLog(stage, report.size(), nullptr, report.data());
    glAttachShader(program, stage);
    // An attached stage is only marked here and lives until the program lets go of it, so this
    // also covers the throw below.
    glDeleteShader(stage);
    if (!compiled) throw std::runtime_error(file + ": " + report.data());
}

}  // namespace

std::shared_ptr<Shader> Shader::Named(const std::string& name) {
    auto& shader = PerRun<Library>().shaders[name];
    if (!shader) shader = std::make_shared<Shader>(name);
    return shader;
}

bool Shader::Use() {
    // Linking hangs on the creation of the program and not on linked_, so a source that failed is
    // not compiled again at every Use.
    if (program_.Create()) Guarded("a shader", [this] { Link(); });
    if (linked_) glUseProgram(program_.Id());
    return linked_;
}

void Shader::Link() {
    // Reset first, so that a throw further down leaves neither a usable mark nor locations from an
    // earlier program.
    linked_ = false;
    locations_.clear();
    const GLuint program = program_.Id();
    const std::string own_vertex = name_ + ".vert";
    AttachStage(program, GL_VERTEX_SHADER, exists(SourceFile(own_vertex)) ? own_vertex : "standard.vert");
    AttachStage(program, GL_FRAGMENT_SHADER, name_ + ".frag");
    glLinkProgram(program);
    GLint succeeded = 0, uniforms = 0;
    std::array<char, 2048> text{};
    glGetProgramiv(program, GL_LINK_STATUS, &succeeded);
    if (!succeeded) {
        glGetProgramInfoLog(program, text.size(), nullptr, text.data());
        throw std::runtime_error(name_ + ": " + text.data());
    }
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniforms);
    for (GLint i = 0; i < uniforms; ++i) {
        GLint count = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, text.size(), nullptr, &count, &type, text.data());
        const std::string uniform = text.data();
        // GL reports an array as "lights[0]"; it is stored as "lights", with the location of its
        // first element. A name without a bracket is kept whole.
        locations_[uniform.substr(0, uniform.find('['))] = glGetUniformLocation(program, text.data());
    }
    linked_ = true;
}

int Shader::Location(std::string_view uniform) const {
    const auto found = locations_.find(uniform);
    // GL ignores a write to location -1, which is what lets callers set a uniform that the shader
    // lacks.
    return found == locations_.end() ? -1 : found->second;
}

void Shader::Set(std::string_view uniform, int value) const {
    glUniform1i(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, Vec2 value) const {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, Vec3 value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, Vec4 value) const {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, const Mat4& value) const {
    // Passed untransposed, so GL takes value[0] as the first column.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(std::string_view uniform, std::span<const Vec4> values) const {
    // The span must hold at least one value, since front() needs one.
    glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

}  // namespace spinwright
