/*
 * Keeps enabled components in a world list that the render system walks, and resolves each one's
 * material and sorting layer value. Enabling adds to the list; disabling and destruction both
 * remove.
 */
#include "engine/render/RenderComponent.h"

#include "engine/core/WorldList.h"

#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

RenderComponent::~RenderComponent() {
    Unlist();
}

void RenderComponent::OnEnable() {
    WorldList<RenderComponent>::Add(*this, listSlot_);
}

void RenderComponent::OnDisable() {
    Unlist();
}

void RenderComponent::Unlist() {
    WorldList<RenderComponent>::Remove(listSlot_);
}

WorldList<RenderComponent>::View RenderComponent::AllEnabled() {
    return WorldList<RenderComponent>::Current();
}

Material* RenderComponent::GetMaterial() const {
    return ownMaterial_ ? ownMaterial_.get() : sharedMaterial.Get();
}

Material& RenderComponent::SetMaterial(std::unique_ptr<Material> material) {
    ownMaterial_ = std::move(material);
    return *ownMaterial_;
}

void RenderComponent::SetSharedMaterial(Ref<Material> material) {
    // The own instance goes first, because GetMaterial would otherwise keep preferring it over the
    // new shared one.
    ownMaterial_.reset();
    sharedMaterial = std::move(material);
}

int RenderComponent::SortingLayerValue() {
    // The cached value is renewed when the layer name differs or when SortingLayers reports
    // another generation.
    if (layerGeneration_ != SortingLayers::Generation() || resolvedLayerName_ != sortingLayerName) {
        resolvedLayerName_ = sortingLayerName;
        layerValue_ = SortingLayers::ValueOf(sortingLayerName);
        layerGeneration_ = SortingLayers::Generation();
    }
    return layerValue_;
}

} // namespace engine
