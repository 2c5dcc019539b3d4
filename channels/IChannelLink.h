#pragma once

#include <map>
#include <string>

// A script a channel adds to a scene object receives its row's settings through this.
class IChannelLink {
public:
    virtual ~IChannelLink() = default;

    virtual void ChannelLink(const std::map<std::string, std::string>& obj) = 0;
};
