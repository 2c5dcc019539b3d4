#pragma once

#include <optional>
#include <string_view>

// A table loaded once from a JSON text resource.
class IConfigManager {
public:
    virtual ~IConfigManager() = default;
    // No value means no resource exists at the table's path.
    virtual bool Init(std::optional<std::string_view> text) = 0;
    // Forgets every row, so that the next Init loads the table again (a new run in one process).
    virtual void Clear() = 0;
};
