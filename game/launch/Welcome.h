#pragma once

#include "engine/core/Component.h"

#include <string>

// The title scene: hides the banner on every entry and, once per process, has the install's user
// id checked by the real-name service (UserUUIDKeeper keeps the id for the rest of the run).
class Welcome : public engine::Component {
public:
    static constexpr const char* UserUUIDKey = "UserUUID";
    static constexpr const char* StageSceneName = "StageScene";
    static constexpr const char* OpeningLevel = "Level0";

    // True until the first title scene of the process; a new run sets it back.
    static inline bool isFirst = true;

    void Awake() override;

    void ClickStart();
    void ClickOpen();
    // The SDK's notification that the id must be replaced: the new one is made in the next frame.
    void onChangeUserUUID(const std::string& data);

    // A random version-4 UUID: 36 lower-case characters, 8-4-4-4-12.
    static std::string NewUUID();

    static void Register();

private:
    static void hideBanner();
};
