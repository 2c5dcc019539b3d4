#pragma once

#include "channels/ChannelPlatform.h"

// A channel without special behaviour.
class DefualtPlatform : public ChannelPlatform {};
