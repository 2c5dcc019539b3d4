#pragma once

#include "engine/core/Math.h"
#include "engine/resources/SettingsAsset.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Shader;

// A shader by name with named keywords and float, colour and vector properties. Authored as a settings
// asset ({"type": "Material", "shader": "TellarUI/Default", "keywords": [...]}) or made in code
// by components that want their own instance.
class Material : public SettingsAsset {
public:
    std::string shader{"Sprites/Default"};
    std::vector<std::string> keywords;

    static std::unique_ptr<Material> Create(std::string_view shaderName);
    std::unique_ptr<Material> Clone() const;

    const Shader* GetShader() const;
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetKeyword(std::string_view keyword, bool enabled) {
        enabled ? EnableKeyword(keyword) : DisableKeyword(keyword);
    }
    bool IsKeywordEnabled(std::string_view keyword) const;

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name, Color fallback = {}) const;
    void SetVector(std::string_view name, Vec4 value);
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    bool HasProperty(std::string_view name) const;

    Vec2 mainTextureOffset{};

    // The grey-mode keyword is on and the shader understands it.
    bool DrawsGrey() const;

    static void Register();

private:
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, Vec4>> vectors_;
};

} // namespace engine
