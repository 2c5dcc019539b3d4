#include "framework/effects/TLBloomComponent.h"

#include "engine/render/Graphics.h"
#include "engine/resources/TypeBuilder.h"

// Copied, not dropped: an image hook that draws nothing would leave the camera's picture empty.
void TLBloomComponent::OnRenderImage(engine::Renderer& renderer, const engine::RenderImage& source) {
    engine::Graphics::Blit(renderer, source);
}

void TLBloomComponent::Register() {
    engine::TypeBuilder<TLBloomComponent>("TLBloomComponent")
        .Field("intensity", &TLBloomComponent::intensity)
        .Field("threshold", &TLBloomComponent::threshold);
}
