/*
 * Turns the text of an input script into commands, having ScriptCommands check each one before it
 * is kept. Loading reads a file and hands its text to the parser, which stops at the first bad
 * line and drops the commands it had gathered, so no script is held in part.
 */
#include "app/Script.h"

#include "app/ScriptCommands.h"

#include "engine/platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <sstream>

namespace app {

std::string ScriptCommand::Rest(std::size_t index) const {
    std::string out;
    for (std::size_t i = index; i < words.size(); ++i) {
        if (!out.empty()) out += ' ';
        out += words[i];
    }
    return out;
}

bool Script::Load(const std::string& path, std::string& error) {
    std::string text;
    // A failed read returns before Parse, so a script loaded earlier stays as it was.
    if (!engine::AtomicFile::Read(path, text)) {
        error = path + ": cannot read the script (" + std::strerror(errno) + ")";
        return false;
    }
    return Parse(text, path, error);
}

bool Script::Parse(const std::string& text, const std::string& name, std::string& error) {
    name_ = name;
    commands_.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        ScriptCommand command{number, {}, line};
        for (std::string w; words >> w;)
            command.words.push_back(w);
        if (command.words.empty() || command.words.front().front() == '#') continue;
        std::string problem;
        if (!ScriptCommands::Validate(command, problem)) {
            error = name + ":" + std::to_string(number) + ": " + problem + " (`" + line + "`)";
            commands_.clear();
            return false;
        }
        commands_.push_back(std::move(command));
    }
    return true;
}

} // namespace app
