#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

// Puts one consent text ("Configs/ConsentTextCfg", by ID) into the text label on its object, in
// the system language ("en" when the row lacks it), whenever the object is switched on.
class ConsentText : public engine::Component {
public:
    static constexpr const char* Table = "Configs/ConsentTextCfg";

    // The texts the code itself switches to.
    static constexpr std::int32_t ViewPrivacyPolicyLabel = 3;
    static constexpr std::int32_t ViewUserAgreementLabel = 4;

    std::int32_t ID = 0;

    void OnEnable() override;

    // The text of row `id` in the system language; empty (one warning) when the table lacks it.
    static std::string Lookup(std::int32_t id);

    static void Register();
};
