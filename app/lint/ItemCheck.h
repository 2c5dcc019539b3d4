#pragma once

namespace app {

class LintContent;
class LintReport;

// Items: every drop target of a level accepts an item that the level can give (picked up there, in a
// panel the level opens, or combined from such items), and every combination's result is used.
class ItemCheck {
public:
    static void Run(const LintContent& content, LintReport& report);
};

} // namespace app
