#pragma once
// A linked GLSL program with its uniform locations looked up once. Needs the
// GL context current for its whole life.
#include <map>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine::gl {

class GlProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage fails.
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    // Sets a uniform of this program, which must be in use; uniforms the
    // program does not have are ignored.
    void Set(const char* uniform, float value);
    void Set(const char* uniform, int value);
    void Set(const char* uniform, const glm::vec2& value);
    void Set(const char* uniform, const glm::vec3& value);
    void Set(const char* uniform, const glm::vec4& value);
    void Set(const char* uniform, const glm::mat4& value);

private:
    int Location(const char* uniform);

    std::string name_;
    unsigned id_ = 0;
    std::map<std::string, int, std::less<>> locations_;
};

}  // namespace engine::gl
