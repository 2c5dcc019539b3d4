#pragma once

namespace app {

class LintContent;
class LintReport;

// State machines: every action type and parameter is known, transitions lead to states that exist,
// every event an action sends to its own machine is taken by some transition, every state is
// reached, and machines that actions name exist on the objects named.
class MachineCheck {
public:
    static void Run(const LintContent& content, LintReport& report);
};

} // namespace app
