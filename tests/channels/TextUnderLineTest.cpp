#include "channels/consent/TextUnderLine.h"

#include <gtest/gtest.h>

TEST(TextUnderLine, TheUnderlineSpansTheTextInWholeUnderscores) {
    struct Case {
        float text;
        float underscore;
        int count;
    };
    const Case cases[] = {
        {100, 10, 10},                                      // ten underscore widths
        {14, 10, 1},                                        // narrower than 1.5: a single one
        {15, 10, 2},                                        // halves go to the even count
        {25, 10, 2},   {35, 10, 4}, {0, 10, 1}, {50, 0, 1}, // a font without a width for "_"
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextUnderLine::UnderscoreCount(c.text, c.underscore), c.count)
            << c.text << "/" << c.underscore;
}
