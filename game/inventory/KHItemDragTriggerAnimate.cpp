/*
 * Counts the reasons why a dragged item is over a usable place and plays an animator state when
 * that count leaves zero or returns to it. Two sources feed the count: the finger's ray, checked
 * in Update against UseTarget, adds at most one, and each overlapping collider named in Triggers
 * adds one more. Both go through enterOne and exitOne, so moving from one source to the other does
 * not restart the animation.
 */
#include "game/inventory/KHItemDragTriggerAnimate.h"

#include "game/inventory/ItemClick.h"

#include "framework/core/TLDirector.h"
#include "framework/input/TLInputModule.h"

#include "engine/core/GameObject.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/resources/TypeBuilder.h"

#include <algorithm>
#include <vector>

namespace {

// Exact, case-sensitive; an empty name or list matches nothing.
bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return !name.empty() && std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

void KHItemDragTriggerAnimate::StartAnimatorImg() {
    if (gameObject().Children().empty() || !m_BagItemVo) return;
    if (auto* icon = gameObject().Children().front()->GetComponent<ItemClick>())
        icon->CreateImgShader(*m_BagItemVo);
}

void KHItemDragTriggerAnimate::Update() {
    // With no touch the check is skipped, so the last ray state stays as it was.
    if (engine::Input::TouchCount() > 0) CheckRay(fingerHit());
}

void KHItemDragTriggerAnimate::CheckRay(const engine::GameObject* hit) {
    // Without a record nothing matches, so a ray state that was on is switched off by the next
    // check.
    const bool over = hit && m_BagItemVo && Listed(m_BagItemVo->UseTarget, hit->Name());
    if (m_IsExistent && !over)
        rayExit();
    else if (!m_IsExistent && over)
        rayEnter();
}

// A missing director, input module, pointer record or valid hit gives null, which CheckRay treats
// as being over nothing.
const engine::GameObject* KHItemDragTriggerAnimate::fingerHit() {
    TLInputModule* module = TLDirector::SP ? TLDirector::SP->InputModule() : nullptr;
    const engine::PointerEventData* record =
        module ? module->GetCurPointerData(engine::Input::GetTouch(0).fingerId) : nullptr;
    return record && record->pointerCurrentRaycast.isValid() ? record->pointerCurrentRaycast.gameObject.Get()
                                                             : nullptr;
}

void KHItemDragTriggerAnimate::rayEnter() {
    m_IsExistent = true;
    enterOne();
}

void KHItemDragTriggerAnimate::rayExit() {
    m_IsExistent = false;
    exitOne();
}

void KHItemDragTriggerAnimate::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_BagItemVo && Listed(m_BagItemVo->Triggers, other.gameObject().Name())) enterOne();
}

void KHItemDragTriggerAnimate::OnTriggerExit2D(engine::Collider2D& other) {
    if (m_BagItemVo && Listed(m_BagItemVo->Triggers, other.gameObject().Name())) exitOne();
}

void KHItemDragTriggerAnimate::enterOne() {
    // For example, the ray enters (count 1, enter state plays), a collider overlaps (2), the ray
    // leaves (1), the collider leaves (0, exit state plays).
    if (m_Count == 0) play(EnterAnimateName);
    ++m_Count;
}

void KHItemDragTriggerAnimate::exitOne() {
    // An end without a beginning (a collider that overlapped before the view listened).
    if (m_Count == 0) return;
    if (m_Count == 1) play(ExitAnimateName);
    --m_Count;
}

void KHItemDragTriggerAnimate::play(const std::string& state) {
    // An empty state name or a missing animator plays nothing, but the callers still change the
    // count.
    if (engine::Animator* a = animator(); a && !state.empty()) a->Play(state);
}

engine::Animator* KHItemDragTriggerAnimate::animator() {
    // A failed lookup is not remembered, so an animator added later is still found.
    if (!m_Animator)
        m_Animator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    return m_Animator.Get();
}

void KHItemDragTriggerAnimate::Register() {
    engine::TypeBuilder<KHItemDragTriggerAnimate>("KHItemDragTriggerAnimate", "KHItemDragTriggerBase")
        .Field("EnterAnimateName", &KHItemDragTriggerAnimate::EnterAnimateName)
        .Field("ExitAnimateName", &KHItemDragTriggerAnimate::ExitAnimateName)
        .Field("m_Animator", &KHItemDragTriggerAnimate::m_Animator);
}
