#pragma once

#include "game/inventory/KHItemDragTriggerBase.h"

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ITriggerListener2D.h"

#include <cstdint>
#include <string>

// Hover feedback of a dragged item: plays one animator state when the item comes over a place
// where it can be used (the finger's target is in its UseTarget, or its view overlaps a collider
// named in its Triggers) and another when it has left the last of them.
class KHItemDragTriggerAnimate : public KHItemDragTriggerBase, public engine::ITriggerListener2D {
public:
    std::string EnterAnimateName;
    std::string ExitAnimateName;
    // None: the animator on the same object, found at first use.
    engine::Ref<engine::Animator> m_Animator;

    std::int32_t Count() const { return m_Count; }
    bool IsExistent() const { return m_IsExistent; }

    // The enlarged icon on the first child (its ItemClick), when there is one.
    void StartAnimatorImg() override;
    // The ray check for the first touch.
    void Update() override;
    // One ray check: `hit` is what the finger's ray hits now (null: nothing).
    void CheckRay(const engine::GameObject* hit);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static void Register();

private:
    engine::Animator* animator();
    static const engine::GameObject* fingerHit();
    void rayEnter();
    void rayExit();
    void enterOne();
    void exitOne();
    void play(const std::string& state);

    std::int32_t m_Count = 0;
    bool m_IsExistent = false;
};
