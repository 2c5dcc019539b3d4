/*
 * Combines three parallel authored lists into one list of tutorial steps on Awake, and keeps a
 * flag that follows the pointer's presses and releases.
 */
#include "game/levels/DVGuideScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeBuilder.h"

#include <algorithm>

void DVGuideScene::Awake() {
    // The shortest list sets the count, so no index runs past an end: lengths 4, 3 and 5 give 3
    // steps.
    const std::size_t steps = std::min({guidespos.size(), subspos.size(), boolpos.size()});
    if (guidespos.size() != steps || subspos.size() != steps || boolpos.size() != steps)
        engine::Log::Warning("DVGuideScene on '" + gameObject().Path() +
                             "': guidespos, subspos and boolpos differ in length (" +
                             std::to_string(guidespos.size()) + ", " + std::to_string(subspos.size()) + ", " +
                             std::to_string(boolpos.size()) + "); only the first " + std::to_string(steps) +
                             " steps are used");
    // Emptied first so that another Awake rebuilds the steps instead of appending duplicates.
    guidesctrls.clear();
    for (std::size_t i = 0; i < steps; ++i)
        guidesctrls.emplace_back(guidespos[i], subspos[i], boolpos[i], false, false);
}

void DVGuideScene::OnPointerDown(engine::PointerEventData&) {
    // The flag means the finger has been lifted: false during a press, true after the release. It
    // also starts out false, before any touch.
    _onPointerDown = false;
}

void DVGuideScene::OnPointerUp(engine::PointerEventData&) {
    _onPointerDown = true;
}

void DVGuideScene::Register() {
    engine::TypeBuilder<DVGuideScene>("DVGuideScene")
        .Field("m_bag", &DVGuideScene::m_bag)
        .Field("m_daoju", &DVGuideScene::m_daoju)
        .Field("shouPos", &DVGuideScene::shouPos)
        .Field("guidespos", &DVGuideScene::guidespos)
        .Field("subspos", &DVGuideScene::subspos)
        .Field("boolpos", &DVGuideScene::boolpos)
        .Field("m_canvas", &DVGuideScene::m_canvas)
        .Field("CanvasSize", &DVGuideScene::CanvasSize);
}
