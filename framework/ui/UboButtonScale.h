#pragma once

#include "framework/ui/TLScaleButtonBase.h"

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <utility>

// The scale button for a scene sprite (its pointer events come through the 2D physics raycaster,
// so the object needs a collider). It also plays its sounds (BtnAudio once on a click, LongAudio
// looped while a long-press button is held) and swaps the pressed and released sprites.
class UboButtonScale : public TLScaleButtonBase<UboButtonScale> {
public:
    engine::SpriteRenderer* image() const { return m_image.Get(); }
    // The sprites shown while pressed and after release, normally authored.
    void downImg(engine::Ref<engine::Sprite> sprite) { m_downImg = std::move(sprite); }
    void upImg(engine::Ref<engine::Sprite> sprite) { m_upImg = std::move(sprite); }

    void Awake() override;

    static void Register();

protected:
    void ApplyGreyKeyword() override;
    void OnPressed() override;
    void OnReleased() override;
    // Or its long-press sound would loop for good.
    void OnLetGo() override { StopLongAudio(); }
    void OnClicked() override;

private:
    void StopLongAudio();
    void ShowSprite(const engine::Ref<engine::Sprite>& sprite);
    static void Play(const engine::Ref<engine::AudioClip>& clip, bool loop);

    engine::Ref<engine::SpriteRenderer> m_image;
    engine::Ref<engine::Sprite> m_downImg; // none: no swap
    engine::Ref<engine::Sprite> m_upImg;
};
