/*
 * Drives the object's animator through its enabled flag: playing and resuming set it, stopping and
 * pausing clear it. Calls fetch the animator through animator() and skip it when there is none.
 * m_clipName remembers the name to report, and the clips' animation events pass it on to the
 * callbacks.
 */
#include "game/actions/TLAnimatorCtrl.h"

#include "game/actions/KHAnimatorFreeze.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"

void TLAnimatorCtrl::Start() {
    engine::Animator* anim = animator();
    if (!anim) return;
    anim->SetEnabled(m_IsAutoPlay);
    // A state that starts by itself never went through Play, so its clip name is read here for the
    // callbacks.
    if (m_IsAutoPlay) m_clipName = anim->GetCurrentAnimatorStateInfo(0).clipName;
}

engine::Animator* TLAnimatorCtrl::animator() {
    // Looked up again whenever the reference is empty, so calls made before Start work too.
    if (!m_animator)
        m_animator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    return m_animator.Get();
}

void TLAnimatorCtrl::Play(std::string name) {
    Play(name, 0, 0);
}

void TLAnimatorCtrl::Play(const std::string& name, int layer, float normalizedTime) {
    // Recorded before the animator check, so ClipName() gives the requested name even without an
    // animator.
    m_clipName = name;
    engine::Animator* anim = animator();
    if (!anim) return;
    anim->Play(name, layer, normalizedTime);
    anim->SetEnabled(true);
}

void TLAnimatorCtrl::Stop() {
    if (engine::Animator* anim = animator()) anim->SetEnabled(false);
}

void TLAnimatorCtrl::Pasue() {
    Stop();
}

void TLAnimatorCtrl::Resume() {
    if (engine::Animator* anim = animator()) anim->SetEnabled(true);
}

void TLAnimatorCtrl::StopBegain(std::string name) {
    if (engine::Animator* anim = animator()) KHAnimatorFreeze::At(*anim, name, 0, 0.0f);
}

void TLAnimatorCtrl::StopEnd(std::string name) {
    if (engine::Animator* anim = animator()) KHAnimatorFreeze::At(*anim, name, 0, 1.0f);
}

void TLAnimatorCtrl::onTLAnimateComplete() {
    engine::Animator* anim = animator();
    if (anim && anim->GetCurrentAnimatorStateInfo(0).loop) {
        if (onLoopComplete) onLoopComplete(m_clipName);
        return;
    }
    // Disabled before the callback runs, so a handler that calls Play for the next clip leaves the
    // animator enabled.
    if (anim) anim->SetEnabled(false);
    if (onComplete) onComplete(m_clipName);
}

void TLAnimatorCtrl::onTLEvent(std::string eventName) {
    if (onEvent) onEvent(m_clipName, eventName);
}

void TLAnimatorCtrl::Register() {
    // The cast below selects the one-argument overload of Play.
    engine::TypeBuilder<TLAnimatorCtrl>("TLAnimatorCtrl")
        .Field("m_IsAutoPlay", &TLAnimatorCtrl::m_IsAutoPlay)
        .Method("Play", static_cast<void (TLAnimatorCtrl::*)(std::string)>(&TLAnimatorCtrl::Play))
        .Method("Stop", &TLAnimatorCtrl::Stop)
        .Method("Pasue", &TLAnimatorCtrl::Pasue)
        .Method("Resume", &TLAnimatorCtrl::Resume)
        .Method("StopBegain", &TLAnimatorCtrl::StopBegain)
        .Method("StopEnd", &TLAnimatorCtrl::StopEnd)
        .Method("onTLAnimateComplete", &TLAnimatorCtrl::onTLAnimateComplete)
        .Method("onTLEvent", &TLAnimatorCtrl::onTLEvent);
}
