#pragma once

#include "engine/core/Component.h"

#include <string>

// The title scene: hides the banner on every entry and, once per process, makes sure this
// install has a user id and has it checked by the real-name service.
class Welcome : public engine::Component {
public:
    static constexpr const char* UserUUIDKey = "UserUUID";
    static constexpr const char* ChangeUserUUIDTag = "ChangeUserUUID";
    static constexpr const char* RealNameSdk = "Tap";
    static constexpr const char* RealNameMethod = "CheckRealNameInfoByUUID";
    static constexpr const char* StageSceneName = "StageScene";
    static constexpr const char* OpeningLevel = "Level0";
    static constexpr const char* RealNameCheckLog = "Welcome: real-name check for user ";

    // True until the first title scene of the process; tests set it back to start over.
    static inline bool isFirst = true;
    // Set by the SDK's notification, consumed by the next frame.
    bool changeUserUUID = false;

    void Awake() override;
    void Update() override;

    void ClickStart();
    void ClickOpen();
    // The notification handler: may arrive at any point of a frame, so it only sets the flag.
    void onChangeUserUUID(const std::string& data);

    // A random version-4 UUID: 36 lower-case characters, 8-4-4-4-12.
    static std::string NewUUID();

    static void Register();

private:
    static void hideBanner();
    void listenForChangeUserUUID();
    static std::string storedOrNewUUID();
    static std::string storeNewUUID();
    static void checkRealNameInfo(const std::string& uuid);
};
