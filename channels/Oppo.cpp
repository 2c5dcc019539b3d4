/*
 * Passes a player-verification request to the game centre as a named SDK call without an argument;
 * with no plugin at hand the request is dropped.
 */
#include "channels/Oppo.h"

#include "sdk/plugin/TLOtherSDKPlugin.h"
#include "sdk/plugin/TLPluginSDKMgr.h"

void Oppo::VerifiedInfo() {
    if (auto plugin = TLPluginSDKMgr::TLOtherSDKPlugin())
        plugin->CustomMethod(GameCenterSdk, VerifiedInfoMethod, std::nullopt);
}
