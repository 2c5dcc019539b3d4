/*
 * Enters the channel layer's classes in the engine's type registry, where ChannelManager looks
 * them up by name. It must therefore run before ChannelManager::Init creates the platform or a
 * link adds a script.
 */
#include "channels/ChannelTypes.h"

#include "channels/ChannelLink.h"
#include "channels/ChannelManager.h"
#include "channels/ChannelPlatform.h"
#include "channels/DefualtPlatform.h"
#include "channels/MoreGameBox.h"
#include "channels/Oppo.h"
#include "channels/OppoJumpLeisureSubjectScript.h"
#include "channels/RateOpenUrlScript.h"
#include "channels/consent/ConsentText.h"
#include "channels/consent/TextUnderLine.h"
#include "channels/consent/UserXY.h"
#include "channels/consent/XiaoMiUserAgreed.h"
#include "channels/consent/YhxyCtrlCom.h"

#include "engine/resources/TypeRegistry.h"

void RegisterChannelTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    // The name must equal the ClassName of a platform row; when none matches, Init logs a warning
    // and Platform() stays null.
    registry.AddClass<DefualtPlatform, ChannelPlatform>(ChannelManager::Module, "DefualtPlatform");
    registry.AddClass<Oppo, ChannelPlatform>(ChannelManager::Module, "Oppo");
    ChannelLink::Register();
    RateOpenUrlScript::Register();
    OppoJumpLeisureSubjectScript::Register();
    MoreGameBox::Register();
    ConsentText::Register();
    UserXY::Register();
    YhxyCtrlCom::Register();
    TextUnderLine::Register();
    XiaoMiUserAgreed::Register();
}
