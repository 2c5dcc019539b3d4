#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A scene object's sound, played through the audio manager when a scene event asks for it.
class TLAudioSource : public engine::Component {
public:
    engine::Ref<engine::AudioClip> m_AudioClip;
    bool m_Loop = false;

    void Play();
    // Only a loop can be stopped; a one-shot plays to its end.
    void Stop();

    static void Register();
};
