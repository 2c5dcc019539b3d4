#pragma once

#include "engine/resources/SettingsAsset.h"

#include <string>

// The launcher's settings asset, "LaunchSettings": the key that decrypts the SDK configuration
// resources. Kept out of the code so that a build can change it without a recompile; the
// command-line tool reads the same file.
class LaunchSettings : public engine::SettingsAsset {
public:
    static constexpr const char* ResourcePath = "LaunchSettings";
    static constexpr const char* KeyField = "m_Key";

    std::string m_Key;

    // The asset of the current content folder; an empty one (and one error line naming the
    // file) when the content lacks it or it cannot be read. Looked up in the resource cache each time, so a
    // new content folder is seen.
    static LaunchSettings& SP();

    static void Register();
};
