// The programs of the drawing interface, made on first use and kept for the life of the context.
#pragma once

#include "platform/GLProgram.h"

#include <map>
#include <memory>
#include <string>

namespace plat {

// Texture colour times vertex colour.
inline constexpr const char* kProgramPositionTextureColor = "PositionTextureColor";
// ETC1 colour on unit 0 with straight alpha from the red channel of unit 1; fragments with alpha
// below 0.02 are discarded; writes vertex colour x (rgb, alpha).
inline constexpr const char* kProgramETC1Alpha = "PositionTextureColorETC1Alpha";
// Vertex colour only (primitives).
inline constexpr const char* kProgramPositionColor = "PositionColor";

class GLProgramCache {
public:
    // GL thread only; needs a current context for GetProgram.
    static GLProgramCache& Get();

    // The program for a key; the built-in keys are made on first use. Null for an unknown key or a
    // program that failed to build (logged). Owned by the cache.
    GLProgram* GetProgram(const std::string& key);
    // Takes ownership; replaces (and deletes) a program of the same key.
    void AddProgram(std::unique_ptr<GLProgram> program, const std::string& key);
    // Deletes every program (tests; before the context goes).
    void Reset();

private:
    GLProgramCache() = default;
    std::map<std::string, std::unique_ptr<GLProgram>> m_programs;
};

} // namespace plat
