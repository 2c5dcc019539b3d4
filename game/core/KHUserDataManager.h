#pragma once

#include "game/core/LevelVoCfgMgr.h"
#include "game/core/UserData.h"
#include "game/core/UserLevelData.h"

#include "framework/core/TLSingleton.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The player's progress: loaded once at start-up from the encrypted save file (or created on a
// first run), changed in memory, and saved through the execute tag SaveUserData so that all
// changes of one frame are written once.
class KHUserDataManager : public TLSingleton<KHUserDataManager> {
public:
    static constexpr const char* DefaultDataName = "UserData";
    static constexpr const char* FileExtension = ".tellar";
    static constexpr const char* DamagedMarker = ".damaged-";

    // Public so that tests can make their own; the game uses SP().
    KHUserDataManager() = default;
    ~KHUserDataManager();
    KHUserDataManager(const KHUserDataManager&) = delete;
    KHUserDataManager& operator=(const KHUserDataManager&) = delete;

    // An empty name means the default save file, "UserData.tellar".
    void Init(const std::string& dataName = {});

    bool IsFrist() const { return m_UserData.IsFirst; }
    // Only clears: once false the flag stays false.
    void SetIsFrist(bool value);
    bool IsGuide() const { return m_UserData.IsGuide; }
    // Only sets: once true the flag stays true.
    void SetIsGuide(bool value);
    std::int32_t SoundVolume() const { return m_UserData.SoundVolume; }
    // Also switches sound off at 0 or less; no save (the settings panel saves when it closes).
    void SetSoundVolume(std::int32_t value);
    bool IsSound() const { return m_UserData.IsSound; }
    void SetIsSound(bool value);

    // A copy of the level's entry; none while the level is locked.
    std::optional<UserLevelData> GetLevelData(const std::string& levelID) const;
    void ChangeLevelDataTip(const std::string& levelID);
    void ChangeLevelDataAnswer(const std::string& levelID);
    // Records a win: passes the level and opens the next ones. A passed or locked level is ignored.
    void ChangeLevelDataType(const std::string& levelID);

    bool IsAchievement(std::int32_t ID) const;
    // Appends without a duplicate check; callers ask IsAchievement first.
    void SetAchievement(std::int32_t ID);

    // The save handler of the execute tag SaveUserData. A failed write is logged and the record
    // stays in memory for the next save.
    void exeSaveUserData();

    // The level sequence to open levels from; LevelVoCfgMgr::SP() unless tests set their own.
    void SetLevelTable(const LevelVoCfgMgr& levels) { m_levels = &levels; }

    const UserData& Data() const { return m_UserData; }
    const std::string& DataName() const { return m_DataName; }

private:
    void firstInit();
    void createUserData();
    void applySoundSetting() const;
    void addLevelData(const std::string& levelID);
    void addNextLevel(const std::string& levelID);
    void addFixedNum();
    void openLevel(const std::string& levelID);
    void requestSave() const;
    // Moves an unreadable save aside, never over an older one; false when it could not be moved.
    bool keepDamagedSave(const std::string& reason);
    void keepUnreadableSave(const std::string& reason);
    static std::filesystem::path freeDamagedPath(const std::filesystem::path& file);

    const LevelVoCfgMgr& levelTable() const { return m_levels ? *m_levels : LevelVoCfgMgr::SP(); }

    std::string m_DataName;
    UserData m_UserData;
    const LevelVoCfgMgr* m_levels = nullptr; // not owned
    bool m_registered = false;
    // Off while an unreadable save could not be moved aside, so it is never overwritten.
    bool m_canSave = true;
};
