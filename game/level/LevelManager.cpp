/*
 * Holds a copy of the current level's record and passes scene loading to a command object.
 * CreateLevel looks up the record and stores it before running the command, NextLevel follows the
 * record's NextID back into CreateLevel, and a win saves progress and preloads the following
 * scene. Init has to come first, as without a command the load calls do nothing.
 */
#include "game/level/LevelManager.h"

#include "game/core/KHEvent.h"
#include "game/core/KHUserDataManager.h"
#include "game/core/LevelVoCfgMgr.h"
#include "game/level/LevelBaseCommand.h"

#include "framework/core/TLDirector.h"
#include "framework/core/TLEventManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

void LevelManager::Init(std::unique_ptr<LevelBaseCommand> command) {
    m_Command = command ? std::move(command) : std::make_unique<LevelBaseCommand>();
    // Registered with this as the owner, which is the key Restart uses to remove the listener.
    if (TLEventManager::SP)
        TLEventManager::SP->AddEvent(
            KHEvent::LevelWin, [this](const std::string& tag, TLEventArgs args) { onLevelWin(tag, args); },
            this);
}

void LevelManager::CreateLevel(const std::string& levelID) {
    const auto level = levelTable().GetConfig(levelID);
    if (!level) {
        engine::Log::Warning("LevelManager: no level '" + levelID + "' in the level table; nothing loaded");
        return;
    }
    // The command reads CurLevelVo, so the record has to be in place before it runs. When
    // NextLevel is the caller, levelID refers into the old record, which this assignment may free,
    // so it must not be read from here on.
    m_CurLevelVo = level->Clone();
    if (m_Command) m_Command->CreateLevel();
}

void LevelManager::LoadLevel() {
    if (m_Command) m_Command->LoadLevel();
}

void LevelManager::NextLevel() {
    if (m_CurLevelVo && !m_CurLevelVo->NextID.empty()) {
        CreateLevel(m_CurLevelVo->NextID);
        return;
    }
    // Reached after the last level, and also when no level is current.
    if (!LevelOverAction.Empty()) LevelOverAction.Invoke();
}

void LevelManager::ResetLevel() {
    if (m_Command) m_Command->ResetLevel();
}

void LevelManager::BackLevelScene() {
    if (TLDirector::SP) TLDirector::SP->LoadScene(StageSceneName);
}

void LevelManager::Restart() {
    if (TLEventManager::SP) TLEventManager::SP->RemoveAllEvent(this);
    m_Command.reset();
    m_CurLevelVo.reset();
    LevelOverAction.Clear();
    m_levels = nullptr;
}

void LevelManager::onLevelWin(const std::string& /*tag*/, TLEventArgs /*args*/) {
    if (!m_CurLevelVo) {
        engine::Log::Warning("LevelManager: a level was won while no level is current; nothing recorded");
        return;
    }
    KHUserDataManager::SP().ChangeLevelDataType(m_CurLevelVo->ID);
    // The won level stays current, so a later NextLevel can still read its NextID.
    preloadNextLevel();
}

// Relies on the caller having checked that a level is current. An unknown next id or a missing
// world just means no preload.
void LevelManager::preloadNextLevel() const {
    if (m_CurLevelVo->NextID.empty()) return;
    const auto next = levelTable().GetConfig(m_CurLevelVo->NextID);
    engine::World* world = engine::World::Current();
    if (next && world) world->PreloadScene(next->Path); // its pictures decode while the win panel shows
}

const LevelVoCfgMgr& LevelManager::levelTable() const {
    return m_levels ? *m_levels : LevelVoCfgMgr::SP();
}
