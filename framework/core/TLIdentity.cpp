/*
 * Ties an engine-issued id to the object's lifetime: destruction removes its event and schedule
 * registrations, skipping a service whose SP is null.
 */
#include "framework/core/TLIdentity.h"

#include "engine/core/Object.h"
#include "framework/core/TLEventManager.h"
#include "framework/core/TLSchedule.h"

TLIdentity::TLIdentity() : m_ownerId(engine::Object::NewInstanceId()) {}

TLIdentity::~TLIdentity() {
    if (TLEventManager::SP) TLEventManager::SP->RemoveAllEvent(this);
    if (TLSchedule::SP) TLSchedule::SP->RemoveAllSchedule(this);
}
