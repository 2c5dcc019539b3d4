#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldList.h"
#include "engine/render/CameraView.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Renderer;

// What the world draws: a component with a sorting layer and order and a material. Enabled
// ones are listed for the render system, which sorts them by layer value, order, then depth.
class RenderComponent : public Component {
public:
    std::string sortingLayerName{"Default"};
    int sortingOrder = 0;
    Ref<Material> sharedMaterial; // an authored material asset ("material" in content)

    ~RenderComponent() override;
    void OnEnable() final;
    void OnDisable() final;

    // This renderer's own instance if it has one, else the shared one, else null.
    Material* GetMaterial() const;
    // Gives the renderer its own material; components that change keywords on it do so
    // without touching other renderers.
    Material& SetMaterial(std::unique_ptr<Material> material);
    void SetSharedMaterial(Ref<Material> material);

    // The value of sortingLayerName, looked up again only when the name changes.
    int SortingLayerValue();

    virtual void Draw(Renderer& renderer, const CameraView& view) = 0;

    static WorldList<RenderComponent>::View AllEnabled();

private:
    void Unlist();
    WorldListSlot listSlot_;
    std::unique_ptr<Material> ownMaterial_;
    std::string resolvedLayerName_;
    int layerValue_ = 0;
    int layerGeneration_ = -1;
};

} // namespace engine
