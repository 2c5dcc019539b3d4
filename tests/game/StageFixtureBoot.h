#pragma once

#include "LaunchTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace stage_test {

// The game booted through its own launcher on the level-book fixture (tests/fixtures/stage): 25
// levels s1 to s25, 25 achievements, the book, the flat list, the achievement screens and a room
// that every level opens.
class StageFixtureBoot : public launch_test::GameBoot {
protected:
    std::filesystem::path ContentRoot() const override {
        return std::filesystem::path(LOCKROOM_FIXTURES_DIR) / "stage";
    }

    void SetUp() override {
        GameBoot::SetUp();
        Frames(1);
        problems_.clear();
    }

    // Warnings and errors since the last call that contain `part`.
    int ProblemsWith(const std::string& part) const {
        return static_cast<int>(
            std::count_if(problems_.begin(), problems_.end(),
                          [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
};

} // namespace stage_test
