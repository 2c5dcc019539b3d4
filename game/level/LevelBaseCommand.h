#pragma once

// Loads the scenes of the level flow for LevelManager. The default command loads the current
// level's scene straight away; start-up may hand LevelManager another one.
class LevelBaseCommand {
public:
    LevelBaseCommand() = default;
    virtual ~LevelBaseCommand() = default;
    LevelBaseCommand(const LevelBaseCommand&) = delete;
    LevelBaseCommand& operator=(const LevelBaseCommand&) = delete;

    virtual void CreateLevel();
    virtual void LoadLevel();
    virtual void ResetLevel();

protected:
    // Loads the scene named by the current level's Path.
    void createLevel();
};
