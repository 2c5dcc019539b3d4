/*
 * Hides the banner whenever the title scene wakes, starts UserUUIDKeeper on the first wake, and
 * loads the stage or the opening level on request. Calls about the id go straight to the keeper.
 */
#include "game/launch/Welcome.h"

#include "game/launch/UserUUIDKeeper.h"

#include "sdk/KHADSManager.h"

#include "framework/core/TLDirector.h"

#include "engine/resources/TypeBuilder.h"

void Welcome::Awake() {
    hideBanner();
    if (!isFirst) return;
    // The flag is static, so a return to the title does not make the keeper add its listener and
    // scheduler entry again.
    isFirst = false;
    UserUUIDKeeper::SP().Start();
}

void Welcome::ClickStart() {
    if (TLDirector::SP) TLDirector::SP->LoadScene(StageSceneName);
}

void Welcome::ClickOpen() {
    if (TLDirector::SP) TLDirector::SP->LoadScene(OpeningLevel);
}

void Welcome::onChangeUserUUID(const std::string& data) {
    UserUUIDKeeper::SP().onChangeUserUUID(data);
}

std::string Welcome::NewUUID() {
    return UserUUIDKeeper::NewUUID();
}

void Welcome::hideBanner() {
    KHADSManager::HideBanner(KHADSManager::BannerAdsID);
}

void Welcome::Register() {
    engine::TypeBuilder<Welcome>("Welcome")
        .Method("ClickStart", &Welcome::ClickStart)
        .Method("ClickOpen", &Welcome::ClickOpen)
        .Method("onChangeUserUUID", &Welcome::onChangeUserUUID);
}
