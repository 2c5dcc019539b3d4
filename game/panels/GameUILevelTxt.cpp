#include "game/panels/GameUILevelTxt.h"

#include "game/level/LevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeBuilder.h"

#include <string>

void GameUILevelTxt::Start() {
    engine::Text* label = m_LevelText ? m_LevelText.Get() : gameObject().GetComponent<engine::Text>();
    if (!label) {
        engine::Log::Warning("GameUILevelTxt on '" + gameObject().Path() +
                             "' has no label to write the level on");
        return;
    }
    // Outside a level (a HUD shown by a test or a tool) the authored text stays.
    if (const auto level = LevelManager::SP().CurLevelVo()) label->text = std::to_string(level->Order + 1);
}

void GameUILevelTxt::Register() {
    engine::TypeBuilder<GameUILevelTxt>("GameUILevelTxt").Field("m_LevelText", &GameUILevelTxt::m_LevelText);
}
