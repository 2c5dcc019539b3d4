/*
 * Decides which touches the guide's mask keeps and which fall through to the control below, and
 * lets content steer the guide by object paths. The string forms look an object up through find()
 * and hand it to the pointer forms, which do the work. _targetArea is the state that links the two
 * sides: ChangePos sets it and the raycast test reads it.
 */
#include "game/levels/StartGuide.h"

#include "game/core/KHEvent.h"
#include "game/core/KHUIConfig.h"
#include "game/core/KHUserDataManager.h"

#include "framework/core/TLEventManager.h"
#include "framework/ui/TLUIEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/RectTransformUtility.h"

#include <array>

bool StartGuide::IsRaycastLocationValid(engine::Vec2 sp, const engine::Camera* eventCamera) {
    // With no target, area is null, so move becomes false and the mask takes the touch wherever it
    // lands.
    engine::RectTransform* area = _targetArea.Get();
    move = area && engine::RectTransformUtility::RectangleContainsScreenPoint(*area, sp, eventCamera);
    return !move;
}

void StartGuide::ChangePos(engine::RectTransform* _target) {
    _targetArea = engine::Ref<engine::RectTransform>(_target);
}

void StartGuide::OnGuide(engine::GameObject* obj) {
    // Hides the object only once the guide flag is set, which OnGuideEnd does; a null object is
    // ignored, so OnGuideObject can pass on a failed lookup.
    if (obj && KHUserDataManager::SP().IsGuide()) obj->SetActive(false);
}

void StartGuide::OnGuideEnd() {
    KHUserDataManager::SP().SetIsGuide(true);
}

void StartGuide::OnClickBtn() {
    if (!TLEventManager::SP) return;
    TLEventManager::SP->ExecuteEvent(KHEvent::BagAddItem);
    const std::array<engine::Variant, 1> hide{engine::Variant(KHUIConfig::BagItemPanel)};
    TLEventManager::SP->ExecuteEvent(TLUIEvent::UIHide, hide);
}

engine::GameObject* StartGuide::find(const std::string& path) const {
    // Objects below this one win over a scene object with the same path.
    if (engine::GameObject* below = gameObject().FindChild(path)) return below;
    engine::World* world = engine::World::Current();
    engine::GameObject* found = world ? world->FindByPath(path) : nullptr;
    if (!found) engine::Log::Warning("StartGuide on '" + gameObject().Path() + "': no object '" + path + "'");
    return found;
}

void StartGuide::ChangePosTo(std::string path) {
    engine::GameObject* target = find(path);
    if (!target) return;
    // An object whose transform is a plain one fails this cast, and the previous target then stays
    // highlighted.
    auto* rect = dynamic_cast<engine::RectTransform*>(&target->transform());
    if (!rect) {
        engine::Log::Warning("StartGuide on '" + gameObject().Path() + "': '" + path +
                             "' is no UI rectangle");
        return;
    }
    ChangePos(rect);
}

void StartGuide::OnGuideObject(std::string path) {
    OnGuide(find(path));
}

void StartGuide::Register() {
    // The names "ChangePos" and "OnGuide" are bound to the path-taking forms, not to the C++
    // methods so named.
    engine::TypeBuilder<StartGuide>("StartGuide")
        .Field("_targetArea", &StartGuide::_targetArea)
        .Method("ChangePos", &StartGuide::ChangePosTo)
        .Method("OnGuide", &StartGuide::OnGuideObject)
        .Method("OnGuideEnd", &StartGuide::OnGuideEnd)
        .Method("OnClickBtn", &StartGuide::OnClickBtn);
}
