#include "game/launch/Welcome.h"

#include "sdk/KHADSManager.h"

#include "framework/core/TLDirector.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/resources/TypeBuilder.h"

#include <array>
#include <cstdint>
#include <random>

void Welcome::Awake() {
    hideBanner();
    if (!isFirst) return;
    isFirst = false;
    const std::string uuid = storedOrNewUUID();
    listenForChangeUserUUID();
    checkRealNameInfo(uuid);
}

void Welcome::Update() {
    if (!changeUserUUID) return;
    changeUserUUID = false;
    checkRealNameInfo(storeNewUUID());
}

void Welcome::ClickStart() {
    if (TLDirector::SP) TLDirector::SP->LoadScene(StageSceneName);
}

void Welcome::ClickOpen() {
    if (TLDirector::SP) TLDirector::SP->LoadScene(OpeningLevel);
}

void Welcome::onChangeUserUUID(const std::string&) {
    changeUserUUID = true;
}

std::string Welcome::NewUUID() {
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

void Welcome::hideBanner() {
    KHADSManager::HideBanner(KHADSManager::BannerAdsID);
}

// The SDK's plugin listener gets onChangeUserUUID under ChangeUserUUIDTag here once the plugin SDK
// joins the game.
void Welcome::listenForChangeUserUUID() {}

std::string Welcome::storedOrNewUUID() {
    std::string uuid = engine::PlayerPrefs::GetString(UserUUIDKey);
    return uuid.empty() ? storeNewUUID() : uuid;
}

// The preference store writes its file on every change, so the id is on disk when this returns.
std::string Welcome::storeNewUUID() {
    const std::string uuid = NewUUID();
    engine::PlayerPrefs::SetString(UserUUIDKey, uuid);
    return uuid;
}

// The one place where the id leaves the game: the other-SDK plugin's custom method RealNameSdk /
// RealNameMethod with the id as its only argument, once the plugin SDK joins the game. Until then
// the request is only logged.
void Welcome::checkRealNameInfo(const std::string& uuid) {
    engine::Log::Info(RealNameCheckLog + uuid);
}

void Welcome::Register() {
    engine::TypeBuilder<Welcome>("Welcome")
        .Method("ClickStart", &Welcome::ClickStart)
        .Method("ClickOpen", &Welcome::ClickOpen)
        .Method("onChangeUserUUID", &Welcome::onChangeUserUUID);
}
