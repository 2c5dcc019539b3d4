/*
 * Draws an image through the shader's image pass when the material has one, and otherwise falls
 * back to the renderer's plain copy, as for a null material.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace engine {

void Graphics::Blit(Renderer& renderer, const RenderImage& source, const Material* material) {
    const Shader* shader = material ? material->GetShader() : nullptr;
    if (const Shader::ImagePass pass = shader ? shader->GetImagePass() : nullptr) {
        pass(renderer, source, *material);
        return;
    }
    renderer.DrawImage(source);
}

} // namespace engine
