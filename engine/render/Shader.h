#pragma once

#include "engine/render/RenderImage.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;
class Renderer;

// A shader known by name. Drawing is done by the backends, so a shader here is the name and the
// keywords it understands; what a keyword does is coded in the draw path. A shader for image
// effects also has an image pass: the code that draws a camera image through a material.
class Shader {
public:
    using ImagePass = void (*)(Renderer& renderer, const RenderImage& source, const Material& material);

    static constexpr std::string_view kUIDefault = "TellarUI/Default";
    static constexpr std::string_view kSpritesDefault = "Sprites/Default";
    static constexpr std::string_view kVignette = "Hidden/TLVignetteShader";
    // While enabled on a "TellarUI/Default" material, what it draws is greyscale.
    static constexpr std::string_view kGreyKeyword = "UI_GRAY_ON";

    // Null, with one warning per name, for a shader nobody built in.
    static const Shader* Find(std::string_view name);

    const std::string& Name() const { return name_; }
    bool Understands(std::string_view keyword) const;
    // Null for shaders that draw sprites and UI only.
    ImagePass GetImagePass() const { return imagePass_; }

    Shader(std::string name, std::vector<std::string> keywords, ImagePass imagePass = nullptr)
        : name_(std::move(name)), keywords_(std::move(keywords)), imagePass_(imagePass) {}

private:
    std::string name_;
    std::vector<std::string> keywords_;
    ImagePass imagePass_ = nullptr;
};

} // namespace engine
