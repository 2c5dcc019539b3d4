#include "engine/core/RoutineRunner.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
// A seconds wait that ends within rounding error of this frame's time ends in this frame.
constexpr float kTimeSlack = 1e-4f;
} // namespace

RoutineId RoutineRunner::Start(Component& host, Routine routine, std::string name) {
    if (!routine.Valid()) return 0;
    if (!host.gameObject().ActiveInHierarchy()) {
        Log::Warning("cannot start routine on " + host.gameObject().Name() + ": its object is inactive");
        return 0;
    }
    Entry entry{++nextId_, Ref<Component>(&host), std::move(name), std::move(routine)};
    const RoutineId id = entry.id;
    // Like a call, a new routine runs at once up to its first wait. It may start further
    // routines while it runs, so it joins the list only afterwards.
    Step(entry);
    if (!entry.routine.Done() && !entry.stopped) entries_.push_back(std::move(entry));
    return id;
}

void RoutineRunner::Step(Entry& entry) {
    entry.routine.Resume();
    if (!entry.routine.Done()) Arm(entry);
}

void RoutineRunner::Arm(Entry& entry) {
    entry.waitFrame = Time::FrameCount();
    if (entry.routine.Waiting().kind == RoutineWait::Kind::Seconds)
        entry.resumeAt = Time::TimeSinceStart() + entry.routine.Waiting().seconds;
}

void RoutineRunner::Stop(const Component& host, RoutineId id) {
    for (Entry& e : entries_)
        if (e.id == id && e.host.Get() == &host) e.stopped = true;
}

void RoutineRunner::Stop(const Component& host, std::string_view name) {
    for (Entry& e : entries_)
        if (e.host.Get() == &host && e.name == name) e.stopped = true;
}

void RoutineRunner::StopAll(const Component& host) {
    for (Entry& e : entries_)
        if (e.host.Get() == &host) e.stopped = true;
}

bool RoutineRunner::HostCanRun(const Entry& entry) const {
    const Component* host = entry.host.Get();
    return host && !host->IsDestroying() && host->gameObject().ActiveInHierarchy();
}

void RoutineRunner::ResumeTimed() { ResumeWhere(false); }
void RoutineRunner::ResumeEndOfFrame() { ResumeWhere(true); }

void RoutineRunner::ResumeWhere(bool endOfFrame) {
    // Routines started during this pass are appended; they wait for a later pass.
    const std::size_t count = entries_.size();
    const std::int32_t frame = Time::FrameCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped || !HostCanRun(entries_[i])) {
            entries_[i].stopped = true;
            continue;
        }
        const RoutineWait& wait = entries_[i].routine.Waiting();
        bool due = false;
        switch (wait.kind) {
        case RoutineWait::Kind::EndOfFrame: due = endOfFrame; break;
        case RoutineWait::Kind::NextFrame: due = !endOfFrame && entries_[i].waitFrame < frame; break;
        case RoutineWait::Kind::Seconds:
            due = !endOfFrame && entries_[i].waitFrame < frame &&
                  Time::TimeSinceStart() + kTimeSlack >= entries_[i].resumeAt;
            break;
        case RoutineWait::Kind::None: due = true; break;
        }
        if (!due) continue;
        // Resuming may start routines (push_back); take the routine out so no reference dangles.
        Routine routine = std::move(entries_[i].routine);
        routine.Resume();
        entries_[i].routine = std::move(routine);
        if (entries_[i].routine.Done()) {
            entries_[i].stopped = true;
        } else {
            Arm(entries_[i]);
        }
    }
    DropOrphans();
}

void RoutineRunner::DropOrphans() {
    for (Entry& e : entries_)
        if (!HostCanRun(e)) e.stopped = true;
    std::erase_if(entries_, [](const Entry& e) { return e.stopped; });
}

} // namespace engine
