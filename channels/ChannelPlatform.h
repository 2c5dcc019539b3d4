#pragma once

// What a channel does differently, beyond its scene links. The base does nothing.
class ChannelPlatform {
public:
    virtual ~ChannelPlatform() = default;

    virtual void VerifiedInfo() {}
};
