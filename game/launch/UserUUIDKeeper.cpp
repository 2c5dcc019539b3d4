#include "game/launch/UserUUIDKeeper.h"

#include "sdk/plugin/TLOtherSDKPlugin.h"
#include "sdk/plugin/TLPluginListener.h"
#include "sdk/plugin/TLPluginSDKMgr.h"

#include "framework/core/TLSchedule.h"

#include "engine/platform/PlayerPrefs.h"

#include <array>
#include <cstdint>
#include <random>

void UserUUIDKeeper::Start() {
    changeUserUUID = false;
    const std::string uuid = StoredOrNewUUID();
    // Bound to the keeper, which lives as long as the process: the title scene does not.
    if (auto listener = TLPluginSDKMgr::TLPluginListener())
        listener->AddEvent(ChangeUserUUIDTag, [this](const std::string& data) { onChangeUserUUID(data); });
    if (TLSchedule::SP)
        TLSchedule::SP->AddScheduleEntry(TLLoopHandler::Bind<&UserUUIDKeeper::Update>(this), this);
    CheckRealNameInfo(uuid);
}

void UserUUIDKeeper::onChangeUserUUID(const std::string&) {
    changeUserUUID = true;
}

void UserUUIDKeeper::Update(float) {
    // Several notifications within one frame make one new id.
    if (!changeUserUUID.exchange(false)) return;
    CheckRealNameInfo(StoreNewUUID());
}

std::string UserUUIDKeeper::NewUUID() {
    // The engine's generator is seeded for reproducible runs; an id must differ per install.
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = device();
        for (std::size_t j = 0; j < 4; ++j)
            bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80); // RFC 4122 variant
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0f];
    }
    return text;
}

std::string UserUUIDKeeper::StoredOrNewUUID() {
    std::string uuid = engine::PlayerPrefs::GetString(UserUUIDKey);
    return uuid.empty() ? StoreNewUUID() : uuid;
}

// The preference store writes its file on every change, so the id is on disk when this returns.
std::string UserUUIDKeeper::StoreNewUUID() {
    const std::string uuid = NewUUID();
    engine::PlayerPrefs::SetString(UserUUIDKey, uuid);
    return uuid;
}

// The one place where the id leaves the game.
void UserUUIDKeeper::CheckRealNameInfo(const std::string& uuid) {
    if (auto plugin = TLPluginSDKMgr::TLOtherSDKPlugin())
        plugin->CustomMethod(RealNameSdk, RealNameMethod, std::vector<std::string>{uuid});
}
