#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

// Switches the image on its object into grey mode, on the material the UI draws it with.
class TLImageGray : public engine::Component, public engine::IMaterialModifier {
public:
    bool IsGray() const { return m_IsGray; }
    void IsGray(bool value);

    void Awake() override;
    // Keeps the material the UI passes in and greys it in place.
    engine::Material* GetModifiedMaterial(engine::Material* baseMaterial) override;
    void updateMeterial();
    void updateGray();

    engine::Material* material() const { return m_Material.Get(); }

    static void Register();

private:
    bool m_IsGray = false;
    engine::Ref<engine::Image> m_image;
    engine::Ref<engine::Material> m_Material;
};
