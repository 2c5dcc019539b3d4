#pragma once

#include "framework/ui/TLScaleButtonBase.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// The scale button for a UI image. Its sounds are carried for templates; this class plays neither.
class TLButtonScale : public TLScaleButtonBase<TLButtonScale> {
public:
    engine::Image* image() const { return m_image.Get(); }

    void Awake() override;

    static void Register();

protected:
    void ApplyGreyKeyword() override;

private:
    engine::Ref<engine::Image> m_image;
};
