#pragma once

#include "engine/core/Ref.h"

class KHAudioCtrl;

namespace engine {
class GameObject;
}

// The audio control an audio action plays through: the one remembered from an earlier entry,
// else the object's own, added when it has none.
class KHAudioCtrlOf {
public:
    static KHAudioCtrl& Take(engine::GameObject& go, engine::Ref<KHAudioCtrl>& remembered);
};
