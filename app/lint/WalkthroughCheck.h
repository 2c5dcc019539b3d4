#pragma once

namespace app {

class LintContent;
class LintReport;

// Every level of the level table has a walkthrough of player commands (content/Walkthroughs).
class WalkthroughCheck {
public:
    static void Run(const LintContent& content, LintReport& report);
};

} // namespace app
