#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Image;
} // namespace engine

// One cell of an achievement screen: the picture once unlocked, else the placeholder.
class AchievementItem : public engine::Component {
public:
    engine::Ref<engine::Image> m_Img;
    engine::Ref<engine::GameObject> m_None;

    // An empty path shows the placeholder; true when a picture was set.
    bool SetAchievementImage(const std::string& path);

    static void Register();
};
