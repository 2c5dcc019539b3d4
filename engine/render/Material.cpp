/*
 * Holds a shader by name together with its keywords and named values. The name is resolved through
 * Shader::Find at each GetShader call, so assigning a new name takes effect at the next lookup.
 * Floats, colours and vectors sit in separate lists of name and value pairs, which setters update
 * in place or extend and getters search with a caller's fallback.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"
#include "engine/resources/TypeBuilder.h"

#include <algorithm>

namespace engine {

namespace {

// Linear search that gives the list's end when the name is absent. V deduces as const for the
// getters and as mutable for the setters, so one template serves both.
template <class V> auto FindProperty(V& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& p) { return p.first == name; });
}

} // namespace

std::unique_ptr<Material> Material::Create(std::string_view shaderName) {
    auto material = std::make_unique<Material>();
    material->shader = std::string(shaderName);
    material->SetName(std::string(shaderName));
    // The result is dropped on purpose: the material is made even when the name is unknown.
    Shader::Find(shaderName); // warns once about an unknown shader
    return material;
}

// Copies member by member, so a field added to the class must be added here too, or clones will
// carry its default.
std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    copy->SetName(Name());
    copy->shader = shader;
    copy->keywords = keywords;
    copy->mainTextureOffset = mainTextureOffset;
    copy->floats_ = floats_;
    copy->colors_ = colors_;
    copy->vectors_ = vectors_;
    return copy;
}

const Shader* Material::GetShader() const {
    return Shader::Find(shader);
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    // Removes every copy, since the public list may hold duplicates that EnableKeyword would not
    // have added.
    keywords.erase(std::remove(keywords.begin(), keywords.end(), keyword), keywords.end());
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

// Updating in place keeps a name at most once in this list; the same name may still exist as a
// colour or a vector.
void Material::SetFloat(std::string_view name, float value) {
    if (auto it = FindProperty(floats_, name); it != floats_.end())
        it->second = value;
    else
        floats_.emplace_back(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = FindProperty(floats_, name);
    return it == floats_.end() ? fallback : it->second;
}

void Material::SetColor(std::string_view name, Color value) {
    if (auto it = FindProperty(colors_, name); it != colors_.end())
        it->second = value;
    else
        colors_.emplace_back(std::string(name), value);
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    auto it = FindProperty(colors_, name);
    return it == colors_.end() ? fallback : it->second;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    if (auto it = FindProperty(vectors_, name); it != vectors_.end())
        it->second = value;
    else
        vectors_.emplace_back(std::string(name), value);
}

Vec4 Material::GetVector(std::string_view name, Vec4 fallback) const {
    auto it = FindProperty(vectors_, name);
    return it == vectors_.end() ? fallback : it->second;
}

bool Material::HasProperty(std::string_view name) const {
    return FindProperty(floats_, name) != floats_.end() || FindProperty(colors_, name) != colors_.end() ||
           FindProperty(vectors_, name) != vectors_.end();
}

bool Material::DrawsGrey() const {
    return shader == Shader::kUIDefault && IsKeywordEnabled(Shader::kGreyKeyword);
}

// Only the shader and the keywords are registered as fields; property values and the texture
// offset are set from code.
void Material::Register() {
    TypeBuilder<Material>("Material")
        .Field("shader", &Material::shader)
        .Field("keywords", &Material::keywords);
}

} // namespace engine
