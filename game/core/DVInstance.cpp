#include "game/core/DVInstance.h"

#include <algorithm>

DVInstance& DVInstance::SP() {
    static DVInstance instance;
    return instance;
}

std::int32_t DVInstance::XGLevelToCount(std::int32_t level) const {
    if (XGCurPage <= 0) return 0;
    // Bounded by the last page, not one past it: a page index the paged scene can show.
    const std::int32_t lastPage = std::max(XGPage - 1, 0);
    return std::clamp(level / XGCurPage, 0, lastPage);
}
