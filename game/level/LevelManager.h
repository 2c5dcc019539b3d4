#pragma once

#include "game/core/LevelVo.h"
#include "game/level/LevelBaseCommand.h"

#include "framework/core/TLEventEntry.h"
#include "framework/core/TLSingleton.h"

#include "engine/core/Delegate.h"
#include "engine/core/MulticastDelegate.h"

#include <memory>
#include <string>

class LevelVoCfgMgr;

using LevelOverHandle = engine::Delegate<void()>;

// The current level: enters it by id, replays it, moves on to the next one, records its win.
class LevelManager : public TLSingleton<LevelManager> {
public:
    static constexpr const char* StageSceneName = "StageScene";

    LevelManager();
    ~LevelManager();
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    // Keeps `command`, or makes the default one; listens for "LevelWin".
    void Init(std::unique_ptr<LevelBaseCommand> command = nullptr);
    // An id the level table lacks is logged and changes nothing.
    void CreateLevel(const std::string& levelID);
    void LoadLevel();
    void NextLevel();
    void ResetLevel();
    void BackLevelScene();

    // A private copy of the current level's record; null before the first level.
    std::shared_ptr<const LevelVo> CurLevelVo() const { return m_CurLevelVo; }
    // Null before Init.
    LevelBaseCommand* Command() const { return m_Command.get(); }

    // Run when the player asks for the level after the last one.
    engine::MulticastDelegate<> LevelOverAction;

    // The "LevelWin" listener: records the current level as passed.
    void onLevelWin(const std::string& tag, TLEventArgs args);

    // The level table to read; LevelVoCfgMgr::SP() unless tests set their own.
    void SetLevelTable(const LevelVoCfgMgr& levels) { m_levels = &levels; }
    // Forgets the level, the command, the callbacks and the listener (tests, a new run).
    void Restart();

private:
    const LevelVoCfgMgr& levelTable() const;
    void preloadNextLevel() const;

    std::unique_ptr<LevelBaseCommand> m_Command;
    std::shared_ptr<const LevelVo> m_CurLevelVo;
    const LevelVoCfgMgr* m_levels = nullptr; // not owned
};
