#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace app {

enum class LintSeverity { Error, Warning };

// One finding: "file: place: what is wrong".
struct LintMessage {
    LintSeverity severity = LintSeverity::Error;
    std::string file, place, text;
    std::string Line() const { return file + ": " + place + ": " + text; }
};

// What `escape lint` found, errors and warnings apart, each kind in the order found.
class LintReport {
public:
    void Error(std::string file, std::string place, std::string text);
    void Warning(std::string file, std::string place, std::string text);

    const std::vector<LintMessage>& Messages() const { return messages_; }
    std::size_t Count(LintSeverity severity) const;
    // The errors, then the warnings, then one line of totals.
    void Print(std::ostream& out) const;

private:
    std::vector<LintMessage> messages_;
};

} // namespace app
