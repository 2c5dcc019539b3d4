#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Keeps the running routines of every host and resumes them at their points in the frame.
class RoutineRunner {
public:
    RoutineId Start(Component& host, Routine routine, std::string name);
    void Stop(const Component& host, RoutineId id);
    void Stop(const Component& host, std::string_view name);
    void StopAll(const Component& host);

    // Frame step 5: routines waiting a frame (started in an earlier frame) or seconds of game time.
    void ResumeTimed();
    // Frame step 8.
    void ResumeEndOfFrame();
    // Drops the routines whose host died or went inactive.
    void DropOrphans();
    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        RoutineId id;
        Ref<Component> host;
        std::string name;
        Routine routine;
        std::int32_t waitFrame = 0; // frame in which the current wait began
        float resumeAt = 0;         // game time for a seconds wait
        bool stopped = false;
    };
    void Arm(Entry& entry);
    void Step(Entry& entry);
    void ResumeWhere(bool endOfFrame);
    bool HostCanRun(const Entry& entry) const;

    std::vector<Entry> entries_;
    RoutineId nextId_ = 0;
};

} // namespace engine
