/*
 * Start caches the object's machine, StartShcedule hands onTime to the shared scheduler as a
 * single delayed run, and onTime sends the event. Pausing and resuming name the timer by the same
 * handler and target it was added with, so these must match in all three calls.
 */
#include "game/actions/ShceduleTime.h"

#include "framework/core/TLSchedule.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/StateMachine.h"
#include "engine/resources/TypeBuilder.h"

namespace {
constexpr float kInterval = 0;
constexpr std::int32_t kRunOnce = 1;
} // namespace

void ShceduleTime::Start() {
    m_Fsm = engine::Ref<engine::StateMachine>(engine::StateMachine::Find(gameObject()));
}

void ShceduleTime::StartShcedule() {
    // Without a scheduler the request is dropped, not queued for later.
    if (!TLSchedule::SP) return;
    TLSchedule::SP->AddScheduleTimer(TLLoopHandler::Bind<&ShceduleTime::onTime>(this), this, kInterval, delay,
                                     kRunOnce, TLSchedule::TIMER_PRIORITY, false);
}

void ShceduleTime::PauseShcedule() {
    if (TLSchedule::SP) TLSchedule::SP->PauseShcedule(TLLoopHandler::Bind<&ShceduleTime::onTime>(this), this);
}

void ShceduleTime::ResumeShcedule() {
    if (TLSchedule::SP)
        TLSchedule::SP->ResumeShcedule(TLLoopHandler::Bind<&ShceduleTime::onTime>(this), this);
}

void ShceduleTime::onTime(float /*dt*/) {
    // The name is read when the timer fires, so a change made during the wait takes effect.
    if (engine::StateMachine* fsm = m_Fsm.Get()) fsm->SendEvent(eventName);
}

void ShceduleTime::Register() {
    engine::TypeBuilder<ShceduleTime>("ShceduleTime")
        .Field("eventName", &ShceduleTime::eventName)
        .Field("delay", &ShceduleTime::delay)
        .Method("StartShcedule", &ShceduleTime::StartShcedule)
        .Method("PauseShcedule", &ShceduleTime::PauseShcedule)
        .Method("ResumeShcedule", &ShceduleTime::ResumeShcedule);
}
