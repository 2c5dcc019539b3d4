#include "channels/ChannelManager.h"

#include "channels/ChannelInfoVoCfgMgr.h"
#include "channels/ChannerlPlatformVoCfgMgr.h"
#include "channels/IChannelLink.h"

#include "sdk/plugin/TLPluginSDKMgr.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"

#include <optional>

namespace {

std::optional<std::string_view> TextOf(const std::optional<std::string>& text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

} // namespace

std::shared_ptr<ChannelPlatform> ChannelManager::Platform() {
    return SP().m_Platform;
}

std::string ChannelManager::ChannelName() {
    return TLPluginSDKMgr::ChannelName();
}

void ChannelManager::Init(std::string_view platformPath) {
    // A new run in the same process (tests, tools) starts from its own content.
    ChannerlPlatformVoCfgMgr::SP().Clear();
    ChannelInfoVoCfgMgr::SP().Clear();
    m_Platform.reset();
    m_ChosenChannel.clear();

    const auto platforms = engine::Resources::LoadText(platformPath);
    ChannerlPlatformVoCfgMgr::SP().Init(TextOf(platforms));
    const std::string name = ChannelName();
    auto row = ChannerlPlatformVoCfgMgr::SP().GetConfig(name);
    if (!row) row = ChannerlPlatformVoCfgMgr::SP().GetConfig(DefaultChannel);
    if (!row) {
        engine::Log::Error(std::string(platformPath) + ": no row \"" + DefaultChannel +
                           "\": the game runs without channel behaviour");
        return;
    }
    m_ChosenChannel = row->Name;
    const auto links = engine::Resources::LoadText(row->ChannelCfgPath);
    // A missing table is said once, by this line that names the channel, and stays empty.
    if (!links)
        engine::Log::Error(row->ChannelCfgPath + ": no such table (channel \"" + row->Name + "\")");
    else
        ChannelInfoVoCfgMgr::SP().Init(TextOf(links));
    m_Platform = engine::TypeRegistry::Instance().Create<ChannelPlatform>("", row->ClassName);
    if (!m_Platform)
        engine::Log::Warning("Channel \"" + row->Name + "\": no channel platform class \"" + row->ClassName +
                             "\"");
}

void ChannelManager::ApplyLink(std::int32_t id, engine::GameObject& data) {
    const auto row = ChannelInfoVoCfgMgr::SP().GetConfig(id);
    if (!row || row->Info.empty()) return;
    if (row->Type == ChannelInfoVo::ReplaceWithTemplate)
        ReplaceWithTemplate(row->Info, data);
    else if (row->Type == ChannelInfoVo::AddScript)
        AddScript(row->Info, row->Others, data);
}

// The copy joins the marked object's parent in the template's own local layout (moving it among
// the siblings could hide it from a scene activation under way); a template that cannot be built
// leaves the object as it was.
void ChannelManager::ReplaceWithTemplate(const std::string& templatePath, engine::GameObject& data) {
    engine::World* world = engine::World::Current();
    if (!world) return;
    engine::GameObject* copy = world->Instantiate(templatePath, data.Parent());
    if (!copy) return;
    world->Destroy(data);
}

void ChannelManager::AddScript(const std::string& className, const std::map<std::string, std::string>& others,
                               engine::GameObject& data) {
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(className);
    if (!type || !type->isComponent || !type->create) {
        engine::Log::Warning("Channel link on " + data.Name() + ": no component class \"" + className + "\"");
        return;
    }
    std::unique_ptr<engine::Object> made = type->create();
    std::unique_ptr<engine::Component> component(dynamic_cast<engine::Component*>(made.get()));
    if (!component) return;
    made.release();
    engine::Component* added = data.AddComponent(std::move(component));
    if (auto* link = dynamic_cast<IChannelLink*>(added)) link->ChannelLink(others);
}
