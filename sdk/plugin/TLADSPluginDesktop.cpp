/*
 * Records ads calls through TLPluginSDKDesktop::Trace and reaches no ads network. The object keeps
 * no state between calls, so the order of Create, LoadAds, ShowAds and Destory does not change a
 * later answer.
 */
#include "sdk/plugin/TLADSPluginDesktop.h"

#include "sdk/plugin/TLPluginSDKDesktop.h"

void TLADSPluginDesktop::Create(const std::string& name) {
    TLPluginSDKDesktop::Trace("Create", {{"ad", name}});
}

void TLADSPluginDesktop::LoadAds(const std::string& name) {
    TLPluginSDKDesktop::Trace("LoadAds", {{"ad", name}});
}

void TLADSPluginDesktop::ShowAds(const std::string& name) {
    TLPluginSDKDesktop::Trace("ShowAds", {{"ad", name}});
}

void TLADSPluginDesktop::HideAds(const std::string& name) {
    TLPluginSDKDesktop::Trace("HideAds", {{"ad", name}});
}

bool TLADSPluginDesktop::AdsIsReady(const std::string& name) {
    // The traced answer and the returned one are two separate literals, so a change to one needs
    // the same change to the other.
    TLPluginSDKDesktop::Trace("AdsIsReady", {{"ad", name}, {"answer", false}});
    return false;
}

void TLADSPluginDesktop::ForceUpdatePosition(const std::string& name, std::int32_t x, std::int32_t y) {
    TLPluginSDKDesktop::Trace("ForceUpdatePosition", {{"ad", name}, {"x", x}, {"y", y}});
}

void TLADSPluginDesktop::Destory(const std::string& name) {
    TLPluginSDKDesktop::Trace("Destory", {{"ad", name}});
}

bool TLADSPluginDesktop::IsPermission(const std::string& name) {
    TLPluginSDKDesktop::Trace("IsPermission", {{"ad", name}, {"answer", false}});
    return false;
}
