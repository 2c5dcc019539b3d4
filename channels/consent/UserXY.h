#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class GameObject;
}

// The user agreement and privacy policy panel of the title screen. Until the player accepts, it
// covers the title with accept and refuse and cannot be closed; refusing shows a notice and the
// panel stays. Acceptance is stored on the device ("AcceptUserAgreement" = 1), and the native SDK
// hears of it once per run. After acceptance the document links open the panel as a plain reader.
class UserXY : public engine::Component {
public:
    static constexpr const char* AcceptUserAgreementKey = "AcceptUserAgreement";
    static constexpr std::int32_t UserAgreementLink = 1;
    static constexpr std::int32_t PrivacyPolicyLink = 2;

    engine::Ref<engine::GameObject> yhxy;       // the user-agreement page
    engine::Ref<engine::GameObject> ysqx;       // the privacy-policy page
    engine::Ref<engine::GameObject> xieyiPanel; // the panel with both pages and the buttons
    engine::Ref<engine::GameObject> tishi;      // the notice shown on refusal (it carries a clip)
    engine::Ref<engine::GameObject> btAccept;
    engine::Ref<engine::GameObject> btRefuse;
    engine::Ref<engine::GameObject> btChange;      // switches between the pages
    engine::Ref<engine::GameObject> btChange_text; // holds the switch button's label

    // The native SDK has been told of the agreement in this run.
    static inline bool init_TLPluginSDK = false;
    // The privacy policy is the page showing.
    static inline bool isYSXY = false;

    static bool Accepted();

    void Start() override;

    void onAccept();
    void onRefuse();
    void Click(std::int32_t id);
    void Close(std::int32_t id);
    void onChangeUserOrPolicy();

    static void Register();

private:
    static void TellSdkOnce();
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    void SetSwitchLabel(std::int32_t textId);
};
