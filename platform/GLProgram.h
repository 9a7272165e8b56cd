// One linked GL program with the fixed attribute locations and the built-in uniforms.
#pragma once

#include <GLES2/gl2.h>

#include <string>

namespace plat {

// Attribute locations shared by every program.
inline constexpr GLuint kAttribPosition = 0;
inline constexpr GLuint kAttribColor = 1;
inline constexpr GLuint kAttribTexCoord = 2;

// Attribute and uniform names in the shader sources.
inline constexpr const char* kAttribNamePosition = "a_position";
inline constexpr const char* kAttribNameColor = "a_color";
inline constexpr const char* kAttribNameTexCoord = "a_texCoord";
inline constexpr const char* kUniformProjection = "u_projection";
inline constexpr const char* kUniformTexture0 = "u_texture0";
// The sampler of texture unit 1 (the alpha picture of an ETC1 texture).
inline constexpr const char* kUniformTexture1 = "CC_Texture1";

class GLProgram {
public:
    GLProgram() = default;
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    // Compiles and links; binds the three attribute names to their locations and sets the unit 0
    // sampler (and "CC_Texture1", when present, to unit 1). False with the compiler log logged.
    bool InitWithSources(const char* vertexSource, const char* fragmentSource, const std::string& name = "");

    GLuint GetProgram() const { return m_program; }
    const std::string& GetName() const { return m_name; }
    // Makes the program current (skipped when it already is).
    void Use() const;
    // -1 when the program has no such active uniform.
    GLint GetUniformLocation(const char* name) const;
    // Sets an int uniform of this program; makes it current first. A location of -1 is ignored.
    void SetUniform1i(GLint location, int value) const;
    // Makes the program current and loads the current projection (plat::gl::GetProjection) when
    // it changed since this program last loaded it.
    void SetUniformsForBuiltins() const;

private:
    GLuint m_program = 0;
    GLint m_projection = -1;
    mutable unsigned m_projectionVersion = 0; // the projection this program holds
    std::string m_name;
};

} // namespace plat
