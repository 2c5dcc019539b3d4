/*
 * Runs the consent panel as a small state machine over scene objects. The stored preference key
 * decides whether the panel demands an answer or is just a reader, and isYSXY records which page
 * is showing. Start sets both pages to a known state before it looks at the stored acceptance;
 * later page changes go through onChangeUserOrPolicy, which swaps the pages and relabels the
 * switch together. Both flags are static, so they outlive the panel and are shared by its
 * instances.
 */
#include "channels/consent/UserXY.h"

#include "channels/consent/ConsentText.h"

#include "sdk/plugin/TLPluginSDKMgr.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/Text.h"

bool UserXY::Accepted() {
    // The key's presence alone counts; its value is not read, so storing 0 would also mean
    // accepted.
    return engine::PlayerPrefs::HasKey(AcceptUserAgreementKey);
}

void UserXY::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    // Scene references may be left unset: a panel that lacks one of its parts still works with the
    // others.
    if (object) object->SetActive(shown);
}

void UserXY::TellSdkOnce() {
    // The flag is static, so building the panel again in the same run does not tell the SDK a
    // second time.
    if (init_TLPluginSDK) return;
    init_TLPluginSDK = true;
    TLPluginSDKMgr::AgreeUserAgreement();
}

void UserXY::Start() {
    SetShown(yhxy, false);
    SetShown(ysqx, true);
    SetShown(tishi, false);
    isYSXY = true;
    // The switch names the page that is not showing, in the player's language.
    SetSwitchLabel(ConsentText::ViewUserAgreementLabel);
    // Accepted in an earlier run or earlier in this one: the panel stays hidden, but the SDK still
    // has to hear of it in this run.
    if (Accepted()) {
        SetShown(xieyiPanel, false);
        SetShown(btAccept, false);
        SetShown(btRefuse, false);
        TellSdkOnce();
        return;
    }
    SetShown(btAccept, true);
    SetShown(btRefuse, true);
    SetShown(xieyiPanel, true);
}

void UserXY::onAccept() {
    // The preference store writes its file on every change: the acceptance is on disk here.
    engine::PlayerPrefs::SetInt(AcceptUserAgreementKey, 1);
    SetShown(xieyiPanel, false);
    // Set here as well, so that a later Start in this run, which finds the key stored, skips its
    // own call.
    init_TLPluginSDK = true;
    TLPluginSDKMgr::AgreeUserAgreement();
}

void UserXY::onRefuse() {
    SetShown(tishi, true);
    // The notice is made active before its clip is played; without a notice object a refusal
    // changes nothing on screen.
    if (!tishi) return;
    if (auto* clip = tishi->GetComponent<engine::ClipPlayer>()) clip->Play();
}

void UserXY::Click(std::int32_t id) {
    // A reader who has already accepted gets no accept or refuse buttons; before that they are
    // left as they are.
    if (Accepted()) {
        SetShown(btAccept, false);
        SetShown(btRefuse, false);
    }
    SetShown(xieyiPanel, true);
    // Another id opens the panel on whichever page was showing last.
    if (id != UserAgreementLink && id != PrivacyPolicyLink) return;
    // Set to the other page first: the switch then lands on the one asked for.
    isYSXY = id == UserAgreementLink;
    onChangeUserOrPolicy();
}

void UserXY::Close(std::int32_t) {
    // Before acceptance the call does nothing, which keeps the panel on screen until the player
    // accepts.
    if (Accepted()) SetShown(xieyiPanel, false);
}

// Flips the page from isYSXY, not from the objects' own state, so the flag must match what is
// visible. The label gets the name of the page just hidden, as that is where the next press leads.
void UserXY::onChangeUserOrPolicy() {
    if (isYSXY) {
        SetShown(yhxy, true);
        SetShown(ysqx, false);
        isYSXY = false;
        SetSwitchLabel(ConsentText::ViewPrivacyPolicyLabel);
    } else {
        SetShown(yhxy, false);
        SetShown(ysqx, true);
        isYSXY = true;
        SetSwitchLabel(ConsentText::ViewUserAgreementLabel);
    }
}

void UserXY::SetSwitchLabel(std::int32_t textId) {
    if (!btChange_text) return;
    if (auto* label = btChange_text->GetComponent<engine::Text>()) label->text = ConsentText::Lookup(textId);
}

void UserXY::Register() {
    engine::TypeBuilder<UserXY>("UserXY")
        .Field("yhxy", &UserXY::yhxy)
        .Field("ysqx", &UserXY::ysqx)
        .Field("xieyiPanel", &UserXY::xieyiPanel)
        .Field("tishi", &UserXY::tishi)
        .Field("btAccept", &UserXY::btAccept)
        .Field("btRefuse", &UserXY::btRefuse)
        .Field("btChange", &UserXY::btChange)
        .Field("btChange_text", &UserXY::btChange_text)
        .Method("onAccept", &UserXY::onAccept)
        .Method("onRefuse", &UserXY::onRefuse)
        .Method("Click", &UserXY::Click)
        .Method("Close", &UserXY::Close)
        .Method("onChangeUserOrPolicy", &UserXY::onChangeUserOrPolicy);
}
