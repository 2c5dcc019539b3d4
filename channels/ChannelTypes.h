#pragma once

// Registers the channel layer's classes: channel platforms, channel scripts and consent components.
void RegisterChannelTypes();
