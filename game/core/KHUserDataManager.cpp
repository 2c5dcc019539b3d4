/*
 * Holds the player's record in memory, loads it or creates a first-run one, and writes it back as
 * JSON text through TLSaveData. Init must run first: it registers the save handler, fixes the file
 * name and then chooses between createUserData and firstInit. Most later changes go through
 * requestSave, which triggers the execute tag whose handler is exeSaveUserData. A save that cannot
 * be used is either moved aside or left in place, and m_canSave then decides whether this session
 * may write at all. Winning a level opens further ones according to KHConfig's Type.
 */
#include "game/core/KHUserDataManager.h"

#include "game/core/KHConfig.h"
#include "game/core/KHEvent.h"
#include "game/core/KHExecuteTag.h"

#include "sdk/KHAnalysis.h"

#include "framework/audio/TLAudioManager.h"
#include "framework/core/TLEventManager.h"
#include "framework/core/TLExecuteMgr.h"
#include "framework/core/TLSaveData.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <ctime>
#include <system_error>

namespace {

constexpr const char* UnlockLevelEvent = "解锁关卡 ";

// UTC time to the second, used in the names of saves moved aside. With a four-digit year the text
// has 15 characters, well within the buffer.
std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    const std::size_t size = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return std::string(text, size);
}

// Looks at the entry itself and does not follow links, so a dangling symbolic link also counts as
// a name already taken.
bool PathExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

} // namespace

// The handler captures this, so it must be gone before the object is. An instance that never ran
// Init skips the removal and cannot drop a handler registered by another one.
KHUserDataManager::~KHUserDataManager() {
    if (m_registered) TLExecuteMgr::SP().RemoveHandler(KHExecuteTag::SaveUserData);
}

void KHUserDataManager::Init(const std::string& dataName) {
    TLExecuteMgr::SP().RegisterHandler(KHExecuteTag::SaveUserData, [this] { exeSaveUserData(); });
    m_registered = true;
    m_DataName = (dataName.empty() ? std::string(DefaultDataName) : dataName) + FileExtension;
    TLSaveData::SP().Init(engine::Platform::PackageIdentifier());
    // Set before loading, because the load may switch it off again. Setting it here also lets a
    // repeated Init recover from an earlier one that disabled saving.
    m_canSave = true;
    if (const int stale = TLSaveData::SP().RemoveStaleTemporaries(m_DataName))
        engine::Log::Info("Removed " + std::to_string(stale) +
                          " temporary save file(s) left by a cut-short write");
    if (TLSaveData::SP().isExists(m_DataName))
        createUserData();
    else
        firstInit();
}

// Three outcomes: a good record is adopted, an Unreadable error leaves the file untouched, and any
// other TLSaveError or text that does not parse as a record counts as damage.
void KHUserDataManager::createUserData() {
    std::optional<UserData> loaded;
    std::string reason;
    try {
        loaded = UserData::FromJsonText(TLSaveData::SP().ReadData(m_DataName));
        if (!loaded) reason = "its text is not a player record";
    } catch (const TLSaveError& error) {
        if (error.kind() == TLSaveError::Kind::Unreadable) {
            keepUnreadableSave(error.what());
            return;
        }
        reason = error.what();
    }
    if (!loaded) {
        // The move must come before firstInit, which ends by writing to the same file name. If the
        // move failed, m_canSave is already false by then and that write is skipped, so the old
        // bytes survive.
        m_canSave = keepDamagedSave(reason);
        firstInit();
        return;
    }
    m_UserData = std::move(*loaded);
    applySoundSetting();
}

void KHUserDataManager::firstInit() {
    m_UserData = UserData{};
    // With FixedNum and OpenLevelNum 3, the first three levels of the sequence are opened;
    // otherwise just the first. A negative setting is raised to 0 before the cast, which would
    // otherwise turn it into a huge count.
    const std::size_t count = KHConfig::SP().Type() == KHLevelAddType::FixedNum
                                  ? static_cast<std::size_t>(std::max(KHConfig::SP().OpenLevelNum(), 0))
                                  : 1;
    const auto& levels = levelTable().LevelVoLists;
    // The smaller of the two counts keeps the index inside a table that has fewer levels than
    // requested, or none.
    for (std::size_t i = 0; i < std::min(count, levels.size()); ++i)
        openLevel(levels[i]->ID);
    // Written at once instead of through requestSave, so a first run does not wait for the execute
    // tag.
    exeSaveUserData();
}

// IsSound set to true means muted here: a SoundVolume of 60 is applied as 0 while the flag is set,
// and the stored 60 is kept for when it is cleared.
void KHUserDataManager::applySoundSetting() const {
    if (!TLAudioManager::SP) return;
    const std::int32_t volume = m_UserData.IsSound ? 0 : m_UserData.SoundVolume;
    TLAudioManager::SP->SetMusicVolume(volume);
    TLAudioManager::SP->SetSoundVolume(volume);
}

bool KHUserDataManager::keepDamagedSave(const std::string& reason) {
    const std::filesystem::path file = TLSaveData::FilePath(m_DataName);
    const std::filesystem::path aside = freeDamagedPath(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    // Returning false makes createUserData turn saving off for the session, since the damaged file
    // still occupies the save name.
    if (ec) {
        engine::Log::Error("Save file " + file.string() + " is unreadable (" + reason +
                           ") and could not be moved to " + aside.string() + " (" + ec.message() +
                           "); playing from a first-run record that is not saved this session");
        return false;
    }
    engine::Log::Warning("Save file " + file.string() + " is unreadable (" + reason + "); kept it as " +
                         aside.string() + " and started from a first-run record");
    return true;
}

// Nothing says the bytes are bad: the record is left exactly as it is, and nothing is written
// over it, so the progress is there again once the file can be read.
void KHUserDataManager::keepUnreadableSave(const std::string& reason) {
    engine::Log::Error("Save file " + TLSaveData::FilePath(m_DataName).string() + " cannot be read (" +
                       reason +
                       "); left as it is, playing from a first-run record that is not saved this session");
    m_canSave = false;
    firstInit();
}

// Appends the marker and a timestamp to the save's full name. If that name is taken, "-2", "-3"
// and so on are tried until one is free, so two damaged saves within one second both survive.
std::filesystem::path KHUserDataManager::freeDamagedPath(const std::filesystem::path& file) {
    const std::string base = file.string() + DamagedMarker + Timestamp();
    std::filesystem::path candidate = base;
    for (int counter = 2; PathExists(candidate); ++counter)
        candidate = base + "-" + std::to_string(counter);
    return candidate;
}

// A TLSaveError is caught here, so a failed write does not reach the code that triggered the save.
void KHUserDataManager::exeSaveUserData() {
    if (!m_canSave) return;
    try {
        TLSaveData::SP().WriteData(m_DataName, m_UserData.ToJsonText());
    } catch (const TLSaveError& error) {
        engine::Log::Error(std::string("Progress not saved: ") + error.what());
    }
}

void KHUserDataManager::requestSave() const {
    TLExecuteMgr::SP().ExecuteHandler(KHExecuteTag::SaveUserData);
}

// Calling this with true while the flag is still true changes nothing but still requests a save.
void KHUserDataManager::SetIsFrist(bool value) {
    if (!m_UserData.IsFirst) return;
    m_UserData.IsFirst = value;
    requestSave();
}

void KHUserDataManager::SetIsGuide(bool value) {
    if (m_UserData.IsGuide) return;
    m_UserData.IsGuide = value;
    requestSave();
}

// A value of 5 clears the mute flag, 0 sets it. The audio manager is not touched here.
void KHUserDataManager::SetSoundVolume(std::int32_t value) {
    m_UserData.SoundVolume = value;
    m_UserData.IsSound = value <= 0;
}

void KHUserDataManager::SetIsSound(bool value) {
    m_UserData.IsSound = value;
}

std::optional<UserLevelData> KHUserDataManager::GetLevelData(const std::string& levelID) const {
    const auto found = m_UserData.Levels.find(levelID);
    if (found == m_UserData.Levels.end()) return std::nullopt;
    return found->second.Clone();
}

// The flag is set before the event is raised, so a listener that reads the record already sees the
// new state. A level without an entry raises no event and requests no save.
void KHUserDataManager::ChangeLevelDataTip(const std::string& levelID) {
    const auto found = m_UserData.Levels.find(levelID);
    if (found == m_UserData.Levels.end()) return;
    found->second.IsTip = true;
    if (TLEventManager::SP) TLEventManager::SP->ExecuteEvent(KHEvent::KHUI_GameUI_UpdateTipBtn);
    requestSave();
}

void KHUserDataManager::ChangeLevelDataAnswer(const std::string& levelID) {
    const auto found = m_UserData.Levels.find(levelID);
    if (found == m_UserData.Levels.end()) return;
    found->second.IsAnswer = true;
    if (TLEventManager::SP) TLEventManager::SP->ExecuteEvent(KHEvent::KHUI_GameUI_UpdateTipBtn);
    requestSave();
}

// Only an Open level gets through, so winning the same level twice opens nothing further and sends
// no second analytics event.
void KHUserDataManager::ChangeLevelDataType(const std::string& levelID) {
    const auto found = m_UserData.Levels.find(levelID);
    if (found == m_UserData.Levels.end() || found->second.Type != UserLevelData::Open) return;
    found->second.Type = UserLevelData::Passed;
    addLevelData(levelID);
    requestSave();
    // Carries the id of the level just won, not of the one that was opened.
    KHAnalysis::CustomEvent(UnlockLevelEvent + levelID);
}

void KHUserDataManager::addLevelData(const std::string& levelID) {
    if (KHConfig::SP().Type() == KHLevelAddType::FixedNum)
        addFixedNum();
    else
        addNextLevel(levelID);
}

// The last level of a chain has an empty NextID, so winning it opens nothing.
void KHUserDataManager::addNextLevel(const std::string& levelID) {
    const auto level = levelTable().GetConfig(levelID);
    if (!level || level->NextID.empty()) return;
    openLevel(level->NextID);
}

// Walks the whole sequence rather than comparing entry counts first, so entries of levels that
// have left the table cannot block the levels still in it.
void KHUserDataManager::addFixedNum() {
    // Opens one level per win, the first in the sequence without an entry. With s1 to s3 open and
    // s4 next in the sequence, winning s2 opens s4.
    for (const auto& level : levelTable().LevelVoLists) {
        if (m_UserData.Levels.find(level->ID) != m_UserData.Levels.end()) continue;
        openLevel(level->ID);
        return;
    }
}

// An existing entry is kept, so a passed level is never reopened.
void KHUserDataManager::openLevel(const std::string& levelID) {
    m_UserData.Levels.emplace(levelID, UserLevelData{levelID, UserLevelData::Open, false, false});
}

bool KHUserDataManager::IsAchievement(std::int32_t ID) const {
    return std::find(m_UserData.Achievements.begin(), m_UserData.Achievements.end(), ID) !=
           m_UserData.Achievements.end();
}

// Ids stay in the order they were added, and that order is written to the save.
void KHUserDataManager::SetAchievement(std::int32_t ID) {
    m_UserData.Achievements.push_back(ID);
    requestSave();
}
