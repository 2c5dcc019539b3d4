/*
 * Passes the engine's late-update, pause and quit callbacks to the director, and drops them while
 * m_Director is null.
 */
#include "framework/core/TLDirectorGo.h"

#include "framework/core/TLDirector.h"

void TLDirectorGo::LateUpdate() {
    if (m_Director) m_Director->Tick();
}

void TLDirectorGo::OnApplicationPause(bool paused) {
    if (m_Director) m_Director->OnApplicationPause(paused);
}

void TLDirectorGo::OnApplicationQuit() {
    if (m_Director) m_Director->OnApplicationQuit();
}
