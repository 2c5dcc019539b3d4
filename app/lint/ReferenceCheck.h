#pragma once

namespace app {

class LintContent;
class LintReport;

// Every reference resolves: sprites, sounds and templates by resource path, sound ids, UI panel ids,
// item ids and achievement ids named by scenes, templates, machines and tables.
class ReferenceCheck {
public:
    static void Run(const LintContent& content, LintReport& report);
};

} // namespace app
