#pragma once
// How a surface is drawn: a colour, a render mode and named properties
// (colours, floats, vectors, textures with offset and scale). Materials are
// shared between renderers through std::shared_ptr; Renderer::material()
// gives an object its own copy. The main colour is the colour property
// "_Color" and the main texture the texture property "_MainTex".
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct Texture;

enum class RenderMode {
    Opaque,       // lit, depth written
    Transparent,  // lit, alpha blended back to front, no depth write
    Unlit,        // the colour as it is, depth written; for effects that glow
    // A shell round the mesh: its back faces pushed out along the normals by
    // the float "_OutlineWidth" (metres, in the mesh's space), drawn unlit in
    // the colour "_OutlineColor". Put it on a copy of an object's mesh.
    Outline,
};

class Material {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTex = "_MainTex";
    static constexpr std::string_view kOutlineColor = "_OutlineColor";
    static constexpr std::string_view kOutlineWidth = "_OutlineWidth";

    explicit Material(std::string name = "Default", glm::vec4 color = {1.f, 1.f, 1.f, 1.f},
                      RenderMode mode = RenderMode::Opaque);

    std::string name;
    RenderMode renderMode = RenderMode::Opaque;

    glm::vec4 color() const { return GetColor(kColor); }
    void SetColor(glm::vec4 color) { SetColor(kColor, color); }

    // Getters of a property the material does not have return zero (null for
    // textures, scale one for texture scale).
    void SetColor(std::string_view property, glm::vec4 value);
    glm::vec4 GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetVector(std::string_view property, glm::vec4 value);
    glm::vec4 GetVector(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, glm::vec2 offset);
    glm::vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, glm::vec2 scale);
    glm::vec2 GetTextureScale(std::string_view property) const;
    // True once the property was set under any kind.
    bool HasProperty(std::string_view property) const;

    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex); }

    // Raised by every change, so a backend can tell when to refresh its state.
    uint32_t version() const { return version_; }

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        glm::vec2 offset{0.f};
        glm::vec2 scale{1.f};
    };
    TextureSlot& Slot(std::string_view property);

    std::map<std::string, glm::vec4, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, glm::vec4, std::less<>> vectors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    uint32_t version_ = 1;
};

}  // namespace engine
