/*
 * Holds the built-in shader sources and hands out programs by key, building one from a table on
 * its first request and returning the same object afterwards. A program added earlier under a
 * built-in key is found first and takes the built-in's place. Pointers handed out end with Reset
 * or with a replacement under the same key.
 */
#include "platform/GLProgramCache.h"

#include "platform/Log.h"

namespace plat {

namespace {

// Under the default projection a_position is in design units: at a design width of 1136, x = 568
// becomes 568 * 2 / 1136 - 1 = 0, the middle of the screen.
const char* kVertexTextured = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* kFragmentTextured = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture0;
void main() {
    gl_FragColor = v_color * texture2D(u_texture0, v_texCoord);
}
)";

// Straight alpha from the alpha picture's red channel; nearly clear texels are dropped.
const char* kFragmentETC1Alpha = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture0;
uniform sampler2D CC_Texture1;
void main() {
    vec4 color = texture2D(u_texture0, v_texCoord);
    float alpha = texture2D(CC_Texture1, v_texCoord).r;
    if (alpha < 0.02) discard;
    gl_FragColor = v_color * vec4(color.rgb, alpha);
}
)";

const char* kVertexColor = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_projection;
varying lowp vec4 v_color;
void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
}
)";

const char* kFragmentColor = R"(
precision mediump float;
varying lowp vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

struct BuiltIn {
    const char* key;
    const char* vertex;
    const char* fragment;
};

// The varyings of a paired vertex and fragment source must agree in name and type, or the program
// does not link.
const BuiltIn kBuiltIns[] = {
    {kProgramPositionTextureColor, kVertexTextured, kFragmentTextured},
    {kProgramETC1Alpha, kVertexTextured, kFragmentETC1Alpha},
    {kProgramPositionColor, kVertexColor, kFragmentColor},
};

} // namespace

GLProgramCache& GLProgramCache::Get() {
    static GLProgramCache cache;
    return cache;
}

GLProgram* GLProgramCache::GetProgram(const std::string& key) {
    auto it = m_programs.find(key);
    if (it != m_programs.end()) return it->second.get();
    for (const BuiltIn& b : kBuiltIns) {
        if (key != b.key) continue;
        auto program = std::make_unique<GLProgram>();
        // A failed build is not stored, so the next request for the key compiles and logs again.
        if (!program->InitWithSources(b.vertex, b.fragment, key)) return nullptr;
        GLProgram* raw = program.get();
        m_programs[key] = std::move(program);
        return raw;
    }
    LogWarning("GLProgramCache: no program %s", key.c_str());
    return nullptr;
}

void GLProgramCache::AddProgram(std::unique_ptr<GLProgram> program, const std::string& key) {
    // A null program is ignored and leaves an existing entry in place.
    if (program) m_programs[key] = std::move(program);
}

void GLProgramCache::Reset() {
    m_programs.clear();
}

} // namespace plat
