/*
 * Looks shaders up by exact name in a fixed table that is built on the first lookup and never
 * changed afterwards, so a pointer returned by Find stays valid while the program runs.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"
#include "engine/render/VignetteShader.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {

const std::vector<Shader>& BuiltIns() {
    static const std::vector<Shader> shaders{
        Shader(std::string(Shader::kSpritesDefault), {}),
        Shader(std::string(Shader::kUIDefault), {std::string(Shader::kGreyKeyword)}),
        Shader(std::string(Shader::kVignette), {}, &VignetteShader::Draw),
    };
    return shaders;
}

} // namespace

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& s : BuiltIns())
        if (s.Name() == name) return &s;
    static std::set<std::string, std::less<>> warned;
    // insert reports true only for a name the set did not hold yet, so repeated lookups of one
    // missing name log once.
    if (warned.insert(std::string(name)).second) Log::Warning("Shader '" + std::string(name) + "' not found");
    return nullptr;
}

bool Shader::Understands(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

} // namespace engine
