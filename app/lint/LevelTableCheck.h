#pragma once

namespace app {

class LintContent;
class LintReport;

// The level table: every scene it and the project settings name exists, every level has its tip and
// answer, `NextID` names a level, the chain from the first level never loops and reaches every level;
// achievements belong to levels that exist.
class LevelTableCheck {
public:
    static void Run(const LintContent& content, LintReport& report);
};

} // namespace app
