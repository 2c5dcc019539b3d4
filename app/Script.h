#pragma once

#include <string>
#include <vector>

namespace app {

// One line of an input script: its number, its words, and the line as written.
struct ScriptCommand {
    int line = 0;
    std::vector<std::string> words;
    std::string text;
    // The words from `index` on, joined by single spaces (for free text such as a log line).
    std::string Rest(std::size_t index) const;
};

// An input script: one command a line; blank lines and lines starting with '#' are skipped.
class Script {
public:
    // False with `error` ("FILE:LINE: message") when the file cannot be read or a line is
    // not a known command with valid arguments.
    bool Load(const std::string& path, std::string& error);
    bool Parse(const std::string& text, const std::string& name, std::string& error);
    const std::vector<ScriptCommand>& Commands() const { return commands_; }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    std::vector<ScriptCommand> commands_;
};

} // namespace app
