#pragma once
// A linked vertex and fragment shader pair. Attributes are bound by name: "a_position" to location 0,
// "a_color" to 1 and "a_texCoord" to 2. The renderer uploads the built-in uniforms a program declares
// before each draw: "CC_MVPMatrix" (projection times view), "CC_PMatrix", "CC_Texture0" to
// "CC_Texture3" (units 0 to 3), "CC_Time" (seconds, sin, cos, 0) and the two free four-float values
// "CC_Custom01" and "CC_Custom02", which start at zero and keep what setCustom01/02 last set.
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <unordered_map>

#include "engine/scene/Ref.h"
#include "engine/scene/RefPtr.h"

namespace engine {

class GLProgram : public Ref {
  public:
    static constexpr int kAttributePosition = 0;
    static constexpr int kAttributeColor = 1;
    static constexpr int kAttributeTexCoord = 2;
    static constexpr int kTextureUnits = 4;

    // Null with a message naming what failed in *error.
    static GLProgram* createWithSources(const std::string& vertexSource, const std::string& fragmentSource,
                                        std::string* error, const std::string& label = "built-in");
    // Files resolved as resources ("shaders/canvas.vsh"); a missing file or a compile error is named.
    static GLProgram* createWithFiles(const std::string& vertexFile, const std::string& fragmentFile,
                                      std::string* error);
    ~GLProgram() override;

    // Compiles again from the stored sources, in place (after the GL context was made again).
    bool rebuild(std::string* error);
    // Forgets the GL object without deleting it, when its context is already gone.
    void abandon() { program = 0; }

    void use() const;
    uint32_t getProgram() const { return program; }
    // -1 when the program does not declare it.
    int getUniformLocation(const std::string& name) const;
    void setUniformInt(const std::string& name, int value) const;
    void setUniformFloat(const std::string& name, float value) const;
    void setUniformVec4(const std::string& name, glm::vec4 value) const;
    void setUniformMat4(const std::string& name, const glm::mat4& value) const;

    void setCustom01(glm::vec4 value) { custom01 = value; }
    void setCustom02(glm::vec4 value) { custom02 = value; }
    glm::vec4 getCustom01() const { return custom01; }
    glm::vec4 getCustom02() const { return custom02; }
    // Uploads the built-in uniforms; the program must be in use.
    void setBuiltinUniforms(const glm::mat4& projection, double seconds) const;

  private:
    GLProgram() = default;
    bool link(std::string* error);

    uint32_t program = 0;
    uint32_t generation = 0;
    std::string vertexSource;
    std::string fragmentSource;
    std::string label;
    glm::vec4 custom01{0};
    glm::vec4 custom02{0};
    mutable std::unordered_map<std::string, int> locations;
    struct Builtins {
        int mvp = -1;
        int projection = -1;
        int textures[kTextureUnits] = {-1, -1, -1, -1};
        int time = -1;
        int custom01 = -1;
        int custom02 = -1;
    } builtins;
};

// The engine's own programs by name, made on first use and rebuilt after a context loss.
class GLProgramCache {
  public:
    static constexpr const char* kPositionTextureColor = "PositionTextureColor";
    static constexpr const char* kPositionColor = "PositionColor";
    // Textured, coloured, and turned to grey (disabled looks).
    static constexpr const char* kPositionTextureGrey = "PositionTextureGrey";

    static GLProgramCache* getInstance();
    GLProgram* getProgram(const std::string& name);
    // Adds a program under a name (custom programs that should be rebuilt with the built-ins).
    void addProgram(GLProgram* program, const std::string& name);
    void rebuildAll();
    void abandonAll();
    void clear();

  private:
    std::unordered_map<std::string, RefPtr<GLProgram>> programs;
};

}  // namespace engine
