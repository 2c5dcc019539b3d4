#pragma once

#include "framework/core/TLSingleton.h"

#include <atomic>
#include <string>

// The install's user id and its real-name check, for the whole process. The SDK may ask for a new
// id ("ChangeUserUUID") at any time and on any thread, long after the title scene that first
// sent the id is gone, so the notification is heard here: its handler only sets a flag, and the
// next frame's scheduler tick makes, stores and sends the new id. The id is never logged.
class UserUUIDKeeper : public TLSingleton<UserUUIDKeeper> {
public:
    static constexpr const char* UserUUIDKey = "UserUUID";
    static constexpr const char* ChangeUserUUIDTag = "ChangeUserUUID";
    static constexpr const char* RealNameSdk = "Tap";
    static constexpr const char* RealNameMethod = "CheckRealNameInfoByUUID";

    // Once per run: listens for the notification and sends the stored (or a new) id.
    void Start();
    // Any thread.
    void onChangeUserUUID(const std::string& data);
    // Every frame on the scheduler.
    void Update(float dlt);

    // A random version-4 UUID: 36 lower-case characters, 8-4-4-4-12.
    static std::string NewUUID();
    static void CheckRealNameInfo(const std::string& uuid);

private:
    friend class TLSingleton<UserUUIDKeeper>;
    UserUUIDKeeper() = default;

    static std::string StoredOrNewUUID();
    static std::string StoreNewUUID();

    std::atomic<bool> changeUserUUID{false};
};
