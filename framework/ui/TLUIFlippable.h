#pragma once

#include "engine/ui/MeshModifier.h"

// Mirrors the graphic on its object left to right and/or top to bottom about the centre of
// the object's rectangle.
class TLUIFlippable : public engine::MeshModifier {
public:
    bool horizontal() const { return m_Horizontal; }
    bool vertical() const { return m_Veritical; }
    void SetHorizontal(bool value);
    void SetVertical(bool value);

    void ModifyMesh(engine::UiMesh& mesh) override;

    static void Register();

private:
    bool m_Horizontal = false;
    bool m_Veritical = false;
};
