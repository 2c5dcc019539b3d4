#pragma once

#include "framework/core/TLSingleton.h"

#include <cstdint>
#include <string>

// Collects values while a level is debugged and writes them to the log as one entry.
class DVDebug : public TLSingleton<DVDebug> {
public:
    void AddLogs(std::int32_t number);
    void AddLogs(const std::string& str);
    void AddLogs(float f);
    // Writes what was collected as one log entry and starts again.
    void End();
    void Clear() { logs.clear(); }

    std::string logs;

private:
    friend class TLSingleton<DVDebug>;
    DVDebug() = default;
};
