/*
 * Gathers the registration of the level scene, guides, puzzle controls, wardrobe parts and
 * state-machine actions in one call. Each type describes itself in its own static Register, and
 * the function here just runs them one after another, so a new type joins them only when a line
 * for it is added.
 */
#include "game/levels/DVLevelTypes.h"

#include "game/levels/DVGuideItem.h"
#include "game/levels/DVGuidePos.h"
#include "game/levels/DVGuideScene.h"
#include "game/levels/DVInputBox.h"
#include "game/levels/DVL16Ctrl.h"
#include "game/levels/DVLevel1.h"
#include "game/levels/DVLevelScene.h"
#include "game/levels/DVPasswordCtrl.h"
#include "game/levels/DVSSGuide.h"
#include "game/levels/DVShowPanel.h"
#include "game/levels/DVTestDropdown.h"
#include "game/levels/DVWDropsLayer.h"
#include "game/levels/DVWDropsPanel.h"
#include "game/levels/DVWardrobeDropdown.h"
#include "game/levels/DVWardrobeItem.h"
#include "game/levels/DVWardrobePanel.h"
#include "game/levels/L1_Guide.h"
#include "game/levels/L24_GetBool.h"
#include "game/levels/L24_ReBool.h"
#include "game/levels/L24_SetBool.h"
#include "game/levels/L45_ReBool.h"
#include "game/levels/L45_S1FalseEvent.h"
#include "game/levels/L45_S1NextEvent.h"
#include "game/levels/L45_S2FalseEvent.h"
#include "game/levels/L45_S2NextEvent.h"
#include "game/levels/StartGuide.h"

void RegisterDVLevelTypes() {
    DVLevelScene::Register();
    DVSSGuide::Register();
    StartGuide::Register();
    DVGuideScene::Register();
    DVGuidePos::Register();
    DVGuideItem::Register();
    DVLevel1::Register();
    L1_Guide::Register();
    // From here to L45_S2FalseEvent these are state-machine actions, which register through
    // FsmActionBuilder; the keypad and wardrobe components after them use TypeBuilder.
    L24_SetBool::Register();
    L24_ReBool::Register();
    L24_GetBool::Register();
    L45_ReBool::Register();
    L45_S1NextEvent::Register();
    L45_S1FalseEvent::Register();
    L45_S2NextEvent::Register();
    L45_S2FalseEvent::Register();
    DVPasswordCtrl::Register();
    DVInputBox::Register();
    DVL16Ctrl::Register();
    DVWDropsLayer::Register();
    DVWDropsPanel::Register();
    DVWardrobeDropdown::Register();
    // Names DVWardrobeDropdown as its base, which the line above has registered by then.
    DVTestDropdown::Register();
    DVWardrobePanel::Register();
    DVWardrobeItem::Register();
    DVShowPanel::Register();
}
