/*
 * Builds a GL program from two shader sources and loads its uniforms through the state remembered
 * in plat::gl. A build ends with the samplers set, while the projection waits for
 * SetUniformsForBuiltins, which compares version numbers to skip a matrix the program already
 * holds. Uniform writes flush the sprite batch first, so quads gathered earlier are drawn with the
 * old values.
 */
#include "platform/GLProgram.h"

#include "platform/GLState.h"
#include "platform/Log.h"
#include "platform/SpriteBatch.h"

#include <vector>

namespace plat {

namespace {

// Returns 0 on failure with the shader already deleted, so the caller owns only a non-zero result.
GLuint Compile(GLenum type, const char* source, const std::string& name) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so an empty log still prints as a string.
    std::vector<char> text(size_t(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, GLsizei(text.size()), nullptr, text.data());
    LogError("GLProgram %s: %s shader does not compile: %s", name.c_str(), type == GL_VERTEX_SHADER ? "vertex" : "fragment",
        text.data());
    glDeleteShader(shader);
    return 0;
}

} // namespace

GLProgram::~GLProgram() {
    gl::DeleteProgram(m_program);
}

bool GLProgram::InitWithSources(const char* vertexSource, const char* fragmentSource, const std::string& name) {
    m_name = name;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentSource, name) : 0;
    // fs is also 0 when the vertex shader failed, so this one test covers both stages.
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute locations take effect at link time, so they must be bound before glLinkProgram.
    glBindAttribLocation(program, kAttribPosition, kAttribNamePosition);
    glBindAttribLocation(program, kAttribColor, kAttribNameColor);
    glBindAttribLocation(program, kAttribTexCoord, kAttribNameTexCoord);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        LogError("GLProgram %s: link failed: %s", name.c_str(), text);
        glDeleteProgram(program);
        return false;
    }
    // The previous program goes only once the new one has linked, so a failed build leaves it
    // usable.
    gl::DeleteProgram(m_program);
    m_program = program;
    m_projection = glGetUniformLocation(program, kUniformProjection);
    // Projection versions start at 1 and count up, so 0 makes the next SetUniformsForBuiltins load
    // the matrix.
    m_projectionVersion = 0;
    SetUniform1i(GetUniformLocation(kUniformTexture0), 0);
    SetUniform1i(GetUniformLocation(kUniformTexture1), 1);
    return true;
}

void GLProgram::Use() const {
    gl::UseProgram(m_program);
}

GLint GLProgram::GetUniformLocation(const char* name) const {
    return m_program ? glGetUniformLocation(m_program, name) : -1;
}

void GLProgram::SetUniform1i(GLint location, int value) const {
    if (location < 0 || !m_program) return;
    Use();
    draw::FlushSpriteBatch();
    glUniform1i(location, value);
}

void GLProgram::SetUniformsForBuiltins() const {
    if (!m_program) return;
    Use();
    // Asking for the version also rebuilds the default projection after a design size change, so
    // GetProjection below returns the matrix this version stands for.
    unsigned version = gl::GetProjectionVersion();
    if (m_projection < 0 || version == m_projectionVersion) return;
    draw::FlushSpriteBatch();
    glUniformMatrix4fv(m_projection, 1, GL_FALSE, gl::GetProjection());
    m_projectionVersion = version;
}

} // namespace plat
