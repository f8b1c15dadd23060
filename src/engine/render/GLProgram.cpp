/*
 * Compiles and links GL shader programs, and keeps named ones in a cache. A GLProgram holds on to
 * its source text, so rebuild can link it again after the GL context is replaced while pointers to
 * the object stay valid. Every route to a usable program ends in link, which fixes the attribute
 * slots and looks up the builtin uniforms. The cache makes its builtin programs on first request.
 * Uniform setters act on GL's current program, so use must come before them.
 */
#include "engine/render/GLProgram.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/Log.h"
#include "engine/io/Paths.h"
#include "engine/render/GLView.h"

namespace engine {
namespace {

// Shared by the plain and the grey texture programs. The attribute and uniform names must match
// the strings that link binds and looks up.
constexpr const char* kVertexPositionTextureColor = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 CC_MVPMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

constexpr const char* kFragmentPositionTextureColor = R"(
precision mediump float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
}
)";

// The weights add up to 1, so white stays white and pure red becomes 0.299. As a weighted sum, it
// turns a premultiplied colour into a premultiplied grey, and alpha passes through unchanged.
constexpr const char* kFragmentPositionTextureGrey = R"(
precision mediump float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main() {
    vec4 colour = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
    float grey = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, colour.a);
}
)";

constexpr const char* kVertexPositionColor = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 CC_MVPMatrix;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

constexpr const char* kFragmentPositionColor = R"(
precision mediump float;
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
}
)";

// Returns 0 on failure with the reason in error, having deleted its shader. On success the caller
// must delete the shader.
GLuint compile(GLenum kind, const std::string& source, const std::string& label, std::string* error) {
    GLuint shader = glCreateShader(kind);
    if (shader == 0) {
        if (error) *error = "cannot create a shader for " + label + " (no GL context?)";
        return 0;
    }
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The buffer starts as zeros and has at least one char, so an empty log still reads as an
        // empty string.
        std::vector<char> logText(static_cast<size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, logText.data());
        if (error) *error = "shader " + label + " does not compile: " + std::string(logText.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool readText(const std::string& name, std::string& text, std::string* error) {
    const auto path = resourcePath(name);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "cannot read shader file " + path.string();
        return false;
    }
    std::ostringstream buffer;
    buffer << file.rdbuf();
    text = buffer.str();
    return true;
}

}  // namespace

// A program that fails to link is deleted here and never reaches the caller. A linked one is
// autoreleased, so a caller who wants to keep it must take a reference.
GLProgram* GLProgram::createWithSources(const std::string& vertexSource, const std::string& fragmentSource,
                                        std::string* error, const std::string& label) {
    auto* created = new GLProgram();
    created->vertexSource = vertexSource;
    created->fragmentSource = fragmentSource;
    created->label = label;
    if (!created->link(error)) {
        delete created;
        return nullptr;
    }
    created->autorelease();
    return created;
}

GLProgram* GLProgram::createWithFiles(const std::string& vertexFile, const std::string& fragmentFile,
                                      std::string* error) {
    std::string vertexText;
    std::string fragmentText;
    if (!readText(vertexFile, vertexText, error) || !readText(fragmentFile, fragmentText, error))
        return nullptr;
    // Both file names form the label, so a compile or link message shows which pair failed.
    return createWithSources(vertexText, fragmentText, error, vertexFile + " + " + fragmentFile);
}

GLProgram::~GLProgram() {
    // GL names belong to the context that made them. After a context change the same number may
    // name a different program, so only a matching generation allows the delete.
    if (program && generation == currentContextGeneration()) glDeleteProgram(program);
}

bool GLProgram::rebuild(std::string* error) {
    if (program && generation == currentContextGeneration()) glDeleteProgram(program);
    // Cleared before linking, so a failed rebuild leaves 0 and not the name of a deleted program.
    program = 0;
    return link(error);
}

// The members program, generation and builtins change only once linking has succeeded; the failure
// paths delete the GL objects they made.
bool GLProgram::link(std::string* error) {
    // Locations hold for one linked program only and may differ after linking again.
    locations.clear();
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, label, error);
    if (!vertex) return false;
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, label, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    GLuint linked = glCreateProgram();
    glAttachShader(linked, vertex);
    glAttachShader(linked, fragment);
    // Bindings take effect at the next link, so they must come before glLinkProgram. Fixed slots
    // let the same vertex layout serve every program. Binding a name the shader lacks, such as
    // a_texCoord in the colour program, is allowed.
    glBindAttribLocation(linked, kAttributePosition, "a_position");
    glBindAttribLocation(linked, kAttributeColor, "a_color");
    glBindAttribLocation(linked, kAttributeTexCoord, "a_texCoord");
    glLinkProgram(linked);
    // Attached shaders are only marked for deletion and go away with the program, so this is right
    // for both outcomes of the link.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(linked, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(linked, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> logText(static_cast<size_t>(std::max(length, 1)));
        glGetProgramInfoLog(linked, length, nullptr, logText.data());
        if (error) *error = "shader program " + label + " does not link: " + std::string(logText.data());
        glDeleteProgram(linked);
        return false;
    }
    program = linked;
    generation = currentContextGeneration();
    // A uniform the shader doesn't use gets -1, which setBuiltinUniforms skips.
    builtins.mvp = glGetUniformLocation(program, "CC_MVPMatrix");
    builtins.projection = glGetUniformLocation(program, "CC_PMatrix");
    for (int unit = 0; unit < kTextureUnits; ++unit)
        builtins.textures[unit] =
            glGetUniformLocation(program, ("CC_Texture" + std::to_string(unit)).c_str());
    builtins.time = glGetUniformLocation(program, "CC_Time");
    builtins.custom01 = glGetUniformLocation(program, "CC_Custom01");
    builtins.custom02 = glGetUniformLocation(program, "CC_Custom02");
    return true;
}

void GLProgram::use() const {
    glUseProgram(program);
}

int GLProgram::getUniformLocation(const std::string& name) const {
    auto found = locations.find(name);
    if (found != locations.end()) return found->second;
    const int location = program ? glGetUniformLocation(program, name.c_str()) : -1;
    // Misses are stored as -1 too, so an unknown name asks GL only once per link.
    locations.emplace(name, location);
    return location;
}

void GLProgram::setUniformInt(const std::string& name, int value) const {
    const int location = getUniformLocation(name);
    if (location >= 0) glUniform1i(location, value);
}

void GLProgram::setUniformFloat(const std::string& name, float value) const {
    const int location = getUniformLocation(name);
    if (location >= 0) glUniform1f(location, value);
}

void GLProgram::setUniformVec4(const std::string& name, glm::vec4 value) const {
    const int location = getUniformLocation(name);
    if (location >= 0) glUniform4fv(location, 1, glm::value_ptr(value));
}

void GLProgram::setUniformMat4(const std::string& name, const glm::mat4& value) const {
    const int location = getUniformLocation(name);
    // glm matrices are already column-major as GL expects, and GLES 2 accepts only GL_FALSE for
    // the transpose argument.
    if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

void GLProgram::setBuiltinUniforms(const glm::mat4& projection, double seconds) const {
    // CC_MVPMatrix gets the same matrix as CC_PMatrix; no node transform is mixed in here.
    if (builtins.mvp >= 0) glUniformMatrix4fv(builtins.mvp, 1, GL_FALSE, glm::value_ptr(projection));
    if (builtins.projection >= 0)
        glUniformMatrix4fv(builtins.projection, 1, GL_FALSE, glm::value_ptr(projection));
    // Points sampler CC_Texture0 at unit 0, CC_Texture1 at unit 1 and so on.
    for (int unit = 0; unit < kTextureUnits; ++unit)
        if (builtins.textures[unit] >= 0) glUniform1i(builtins.textures[unit], unit);
    if (builtins.time >= 0) {
        const float time = static_cast<float>(seconds);
        // Shaders read seconds in x, their sine in y and their cosine in z.
        glUniform4f(builtins.time, time, std::sin(time), std::cos(time), 0);
    }
    if (builtins.custom01 >= 0) glUniform4fv(builtins.custom01, 1, glm::value_ptr(custom01));
    if (builtins.custom02 >= 0) glUniform4fv(builtins.custom02, 1, glm::value_ptr(custom02));
}

GLProgramCache* GLProgramCache::getInstance() {
    // Never destroyed, so no program is deleted during static destruction, when the GL context may
    // be gone.
    static GLProgramCache* cache = new GLProgramCache();
    return cache;
}

// Returns null for an unknown name or a failed build, after logging the reason. Failures aren't
// stored, so the next request tries again. A program added under a builtin name is found first and
// takes its place.
GLProgram* GLProgramCache::getProgram(const std::string& name) {
    auto found = programs.find(name);
    if (found != programs.end()) return found->second.get();
    std::string error;
    GLProgram* made = nullptr;
    if (name == kPositionTextureColor)
        made = GLProgram::createWithSources(kVertexPositionTextureColor, kFragmentPositionTextureColor,
                                            &error, name);
    else if (name == kPositionTextureGrey)
        made = GLProgram::createWithSources(kVertexPositionTextureColor, kFragmentPositionTextureGrey, &error,
                                            name);
    else if (name == kPositionColor)
        made = GLProgram::createWithSources(kVertexPositionColor, kFragmentPositionColor, &error, name);
    else
        error = "no shader program named " + name;
    if (!made) {
        logError("{}", error);
        return nullptr;
    }
    programs.emplace(name, made);
    return made;
}

void GLProgramCache::addProgram(GLProgram* program, const std::string& name) {
    programs[name] = program;
}

// Relinks each program in place, so nodes holding a pointer need no update. A failure is logged
// and the rest are still rebuilt.
void GLProgramCache::rebuildAll() {
    for (auto& [name, program] : programs) {
        std::string error;
        if (!program->rebuild(&error)) logError("{}", error);
    }
}

void GLProgramCache::abandonAll() {
    for (auto& [name, program] : programs) program->abandon();
}

// Builtin programs are compiled again on the next request, but those given to addProgram must be
// added again.
void GLProgramCache::clear() {
    programs.clear();
}

}  // namespace engine
