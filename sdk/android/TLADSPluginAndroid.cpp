/*
 * Maps each ads operation to the Java wrapper method of the same name. Most go through CallByName
 * or AskByName, which hold the wrapper check; ForceUpdatePosition takes two more arguments and
 * makes its own check.
 */
#include "sdk/android/TLADSPluginAndroid.h"

namespace {
// JNI signatures: one String in, with V for no result and Z for a boolean. They must match the
// Java methods exactly.
constexpr const char* kNameOnly = "(Ljava/lang/String;)V";
constexpr const char* kNameQuery = "(Ljava/lang/String;)Z";
} // namespace

void TLADSPluginAndroid::CallByName(const char* method, const std::string& name) {
    if (HasWrapper()) m_TLADSWarpper.CallVoid(method, kNameOnly, {name});
}

// A failed Java call also answers false, so callers cannot tell it from a real "no".
bool TLADSPluginAndroid::AskByName(const char* method, const std::string& name) {
    return HasWrapper() && m_TLADSWarpper.CallBool(method, kNameQuery, {name}).value_or(false);
}

void TLADSPluginAndroid::Create(const std::string& name) {
    CallByName("Create", name);
}

void TLADSPluginAndroid::LoadAds(const std::string& name) {
    CallByName("LoadAds", name);
}

void TLADSPluginAndroid::ShowAds(const std::string& name) {
    CallByName("ShowAds", name);
}

void TLADSPluginAndroid::HideAds(const std::string& name) {
    CallByName("HideAds", name);
}

bool TLADSPluginAndroid::AdsIsReady(const std::string& name) {
    return AskByName("AdsIsReady", name);
}

void TLADSPluginAndroid::ForceUpdatePosition(const std::string& name, std::int32_t x, std::int32_t y) {
    if (HasWrapper()) m_TLADSWarpper.CallVoid("ForceUpdatePosition", "(Ljava/lang/String;II)V", {name, x, y});
}

void TLADSPluginAndroid::Destory(const std::string& name) {
    CallByName("Destory", name);
}

bool TLADSPluginAndroid::IsPermission(const std::string& name) {
    return AskByName("IsPermission", name);
}
