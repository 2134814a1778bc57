/*
 * Keeps a material's properties in four maps by kind, and raises a version number on each write so
 * that cached state can be refreshed. The maps compare string views directly, so lookups build no
 * string. Reads leave the maps untouched, while the texture setters create a slot on first use.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace engine {

Material::Material(std::string materialName, glm::vec4 color, RenderMode mode)
    : name(std::move(materialName)), renderMode(mode) {
    // Stores the colour as the "_Color" property, where color() reads it back.
    SetColor(color);
}

void Material::SetColor(std::string_view property, glm::vec4 value) {
    // Each kind has its own map, so a colour and a float may share a name without replacing each
    // other.
    colors_.insert_or_assign(std::string(property), value);
    // Raised even when the value is the same as before.
    ++version_;
}

glm::vec4 Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? glm::vec4(0.f) : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    floats_.insert_or_assign(std::string(property), value);
    ++version_;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.f : it->second;
}

void Material::SetVector(std::string_view property, glm::vec4 value) {
    vectors_.insert_or_assign(std::string(property), value);
    ++version_;
}

glm::vec4 Material::GetVector(std::string_view property) const {
    auto it = vectors_.find(property);
    return it == vectors_.end() ? glm::vec4(0.f) : it->second;
}

Material::TextureSlot& Material::Slot(std::string_view property) {
    auto it = textures_.find(property);
    // A new slot has no texture, offset zero and scale one, so offset, scale and texture can be
    // set in any order.
    if (it == textures_.end()) it = textures_.emplace(std::string(property), TextureSlot{}).first;
    return it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    Slot(property).texture = std::move(texture);
    ++version_;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second.texture;
}

void Material::SetTextureOffset(std::string_view property, glm::vec2 offset) {
    Slot(property).offset = offset;
    ++version_;
}

glm::vec2 Material::GetTextureOffset(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? glm::vec2(0.f) : it->second.offset;
}

void Material::SetTextureScale(std::string_view property, glm::vec2 scale) {
    Slot(property).scale = scale;
    ++version_;
}

glm::vec2 Material::GetTextureScale(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? glm::vec2(1.f) : it->second.scale;
}

bool Material::HasProperty(std::string_view property) const {
    // A texture slot counts even when only its offset or scale was set, or its texture is null.
    return colors_.count(property) || floats_.count(property) || vectors_.count(property) || textures_.count(property);
}

}  // namespace engine
