#pragma once

#include "framework/core/TLEventManager.h"
#include "framework/core/TLSchedule.h"

// A fresh service installed as SP for one test, and the previous one put back afterwards.
template <class Service> class ScopedService {
public:
    ScopedService() : m_previous(Service::SP) { Service::SP = &m_service; }
    ~ScopedService() { Service::SP = m_previous; }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

    Service& operator*() { return m_service; }
    Service* operator->() { return &m_service; }

private:
    Service m_service;
    Service* m_previous;
};

using ScopedSchedule = ScopedService<TLSchedule>;
using ScopedEventManager = ScopedService<TLEventManager>;
