/*
 * Opens the given address through the engine's UrlOpener and registers ClickRate under its name.
 */
#include "channels/MoreGameBox.h"

#include "engine/platform/UrlOpener.h"
#include "engine/resources/TypeBuilder.h"

void MoreGameBox::ClickRate(const std::string& url) {
    engine::UrlOpener::Open(url);
}

void MoreGameBox::Register() {
    engine::TypeBuilder<MoreGameBox>("MoreGameBox").Method("ClickRate", &MoreGameBox::ClickRate);
}
