/*
 * Passes the component's clip and loop flag on to the audio manager, doing nothing while none
 * exists, and registers both fields and both methods by name with the engine's type system.
 */
#include "framework/audio/TLAudioSource.h"

#include "framework/audio/TLAudioManager.h"

#include "engine/resources/TypeBuilder.h"

void TLAudioSource::Play() {
    if (TLAudioManager::SP) TLAudioManager::SP->PlaySound(m_AudioClip, m_Loop);
}

void TLAudioSource::Stop() {
    if (m_Loop && TLAudioManager::SP) TLAudioManager::SP->StopSound(m_AudioClip);
}

void TLAudioSource::Register() {
    engine::TypeBuilder<TLAudioSource>("TLAudioSource")
        .Field("m_AudioClip", &TLAudioSource::m_AudioClip)
        .Field("m_Loop", &TLAudioSource::m_Loop)
        .Method("Play", &TLAudioSource::Play)
        .Method("Stop", &TLAudioSource::Stop);
}
