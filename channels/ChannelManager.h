#pragma once

#include "channels/ChannelPlatform.h"

#include "framework/core/TLSingleton.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// Turns the channel the native SDK reports into this run's platform class and scene links, from
// the channel platform table and the channel's own channel-info table.
class ChannelManager : public TLSingleton<ChannelManager> {
public:
    static constexpr const char* PlatformTable = "Configs/ChannelPlatformCfg";
    static constexpr const char* DefaultChannel = "default";
    static constexpr const char* Module = "Lockroom";

    // The platform object of this run; null when the channel's class is unknown or is not a
    // ChannelPlatform (a channel without special behaviour).
    static std::shared_ptr<ChannelPlatform> Platform();
    // Asked of the native SDK at every read.
    static std::string ChannelName();

    // Once per run, after the plugin SDK is up. A channel the table lacks is the "default" one.
    void Init(std::string_view platformPath);
    // What row `id` of the channel-info table says for `data`: replace it by a template, add a
    // script to it, or leave it.
    void ApplyLink(std::int32_t id, engine::GameObject& data);

    // The row chosen by Init (empty before).
    const std::string& ChosenChannel() const { return m_ChosenChannel; }

private:
    friend class TLSingleton<ChannelManager>;
    ChannelManager() = default;

    static void ReplaceWithTemplate(const std::string& templatePath, engine::GameObject& data);
    static void AddScript(const std::string& className, const std::map<std::string, std::string>& others,
                          engine::GameObject& data);

    std::shared_ptr<ChannelPlatform> m_Platform;
    std::string m_ChosenChannel;
};
