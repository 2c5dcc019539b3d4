#include "game/launch/Launch.h"

#include "game/achievements/AchievementMgr.h"
#include "game/core/AchievementVoCfgMgr.h"
#include "game/core/AnswerVoCfgMgr.h"
#include "game/core/BagItemCombineVoCfgMgr.h"
#include "game/core/BagItemVoCfgMgr.h"
#include "game/core/KHAtlasManager.h"
#include "game/core/KHConfig.h"
#include "game/core/KHExecuteTag.h"
#include "game/core/KHUIConfig.h"
#include "game/core/KHUserDataManager.h"
#include "game/core/LevelVoCfgMgr.h"
#include "game/core/TipVoCfgMgr.h"
#include "game/core/UIConfig.h"
#include "game/inventory/BagItemPanelCtrl.h"
#include "game/inventory/BagPanelCtrl.h"
#include "game/launch/LaunchSettings.h"
#include "game/level/LevelBaseCommand.h"
#include "game/level/LevelManager.h"
#include "game/levels/DVWardrobePanelCtrl.h"
#include "game/panels/AnswerPanelCtrl.h"
#include "game/panels/GameLosePanelCtrl.h"
#include "game/panels/GameUICtrl.h"
#include "game/panels/GameWinPanelCtrl.h"
#include "game/panels/GuidePanelCtrl.h"
#include "game/panels/SetUpPanelCtrl.h"
#include "game/panels/TipPanelCtrl.h"
#include "game/stage/CardStageScene.h"

#include "channels/ChannelManager.h"
#include "sdk/adapters/KHPluginSDKUtil.h"

#include "framework/audio/KHAudioCtrl.h"
#include "framework/audio/TLAudioManager.h"
#include "framework/core/TLDirector.h"
#include "framework/core/TLExecuteMgr.h"
#include "framework/core/TLLaunchApp.h"
#include "framework/drag/DragManager.h"
#include "framework/ui/TLUIMananger.h"

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <string_view>

const std::string& Launch::Key() {
    return LaunchSettings::SP().m_Key;
}

void Launch::StartUp() {
    // The puzzles are played with one finger: a second touch would start a second drag.
    engine::Input::SetMultiTouchEnabled(false);
    _initUI();
    _initKeyhole();
}

// The panel controllers register here with the UI manager, in the order GameUI, BagPanel,
// GameWinPanel, GameLosePanel, BagItemPanel, TipPanel, SetUpPanel, AnswerPanel, GuidePanel,
// WardrobePanel.
void Launch::_initUI() {
    // A start-up owns the panel registry: it listens on this boot's event bus, with this boot's
    // controllers only (a second boot in one process, in tests and tools, starts clean).
    TLUIMananger::SP().Restart();
    UIConfig::Init();
    registerPanel<GameUICtrl>(KHUIConfig::GameUI);
    registerPanel<BagPanelCtrl>(KHUIConfig::BagPanel);
    registerPanel<GameWinPanelCtrl>(KHUIConfig::GameWinPanel);
    registerPanel<GameLosePanelCtrl>(KHUIConfig::GameLosePanel);
    registerPanel<BagItemPanelCtrl>(KHUIConfig::BagItemPanel);
    registerPanel<TipPanelCtrl>(KHUIConfig::TipPanel);
    registerPanel<SetUpPanelCtrl>(KHUIConfig::SetUpPanel);
    registerPanel<AnswerPanelCtrl>(KHUIConfig::AnswerPanel);
    registerPanel<GuidePanelCtrl>(KHUIConfig::GuidePanel);
    registerPanel<DVWardrobePanelCtrl>(KHUIConfig::WardrobePanel);
}

template <class TCtrl> void Launch::registerPanel(std::int32_t uiID) {
    const TLUIVo* vo = UIConfig::GetTLUIVo(uiID);
    if (!vo) return;
    TLUIMananger::SP().RegisterUICtrl(uiID, std::make_shared<TCtrl>(*vo));
}

void Launch::_initKeyhole() {
    // Other SDKs and analytics now, the ads a tenth of a second later.
    KHPluginSDKUtil::Init(Key());
    LevelManager::SP().Init();
    DragManager::SP().Init();
    AchievementMgr::SP().Init();
    TLExecuteMgr::SP().Init(KHExecuteTag::TagMaxNum);
    _initRes();
    _initCfg();
    // After the tables (a first-run record opens the first levels) and after the director's boot
    // (the record's volumes go to the audio manager).
    KHUserDataManager::SP().Init();
    LevelManager::SP().LevelOverAction.Add(LevelOverHandle::Bind<&CardStageScene::LevelOverAction>());
    _initChannel();
    if (TLAudioManager::SP) TLAudioManager::SP->PlayMusic(BackgroundMusic);
}

void Launch::_initRes() {
    // Read afresh: a start-up in the same process (tests, tools) may follow a change of content
    // folder, which frees the asset an earlier start-up kept.
    KHConfig::Reset();
    KHConfig::Init();
    KHAudioCtrl::SetAudioRootPath(KHConfig::AudioRootPath());
    KHAtlasManager::SP().LoadAtlas(ItemAtlas);
}

void Launch::_initCfg() {
    struct Table {
        std::string_view path;
        IConfigManager& manager;
    };
    // Results are ignored: a table that failed to load stays empty and the game runs without its rows.
    const Table tables[] = {
        {AchievementVoCfgMgr::TableName, AchievementVoCfgMgr::SP()},
        {BagItemCombineVoCfgMgr::TableName, BagItemCombineVoCfgMgr::SP()},
        {BagItemVoCfgMgr::TableName, BagItemVoCfgMgr::SP()},
        {LevelVoCfgMgr::TableName, LevelVoCfgMgr::SP()},
        {TipVoCfgMgr::TableName, TipVoCfgMgr::SP()},
        {AnswerVoCfgMgr::TableName, AnswerVoCfgMgr::SP()},
    };
    // A start-up loads the tables of its own content: a second one in a process (tests, tools)
    // would otherwise find them filled and refuse them as already loaded.
    for (const Table& table : tables) {
        const auto text = engine::Resources::LoadText(table.path);
        table.manager.Clear();
        table.manager.Init(text ? std::optional<std::string_view>(*text) : std::nullopt);
    }
}

// After the plugin SDK: the channel's name comes from it.
void Launch::_initChannel() {
    ChannelManager::SP().Init(ChannelManager::PlatformTable);
}

void Launch::Register() {
    engine::TypeRegistry::Instance().AddClass<Launch, TLLaunchApp>("Lockroom", ClassName);
}
