#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace engine {
class GameObject;
}

// The full-screen mask of the first-play guide: it takes every touch except those inside the
// highlighted rectangle, which pass through to the control below.
class StartGuide : public engine::Component, public engine::RaycastFilter {
public:
    engine::Ref<engine::RectTransform> _targetArea;
    // The last tested point lay inside the highlighted rectangle.
    bool move = false;

    bool IsRaycastLocationValid(engine::Vec2 sp, const engine::Camera* eventCamera) override;

    void ChangePos(engine::RectTransform* _target);
    void OnGuide(engine::GameObject* obj);
    void OnGuideEnd();
    void OnClickBtn();

    // The forms content binds: a rectangle or object by its path below this object, else from the
    // scene's roots. A path that names nothing is a warning and changes nothing.
    void ChangePosTo(std::string path);
    void OnGuideObject(std::string path);

    static void Register();

private:
    engine::GameObject* find(const std::string& path) const;
};
