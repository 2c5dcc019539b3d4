/*
 * Checks which addresses the opener lets through, by scheme and by form.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

TEST(UrlOpener, OnlyWebAndStoreAddressesAreAllowed) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://lockroom.example/privacy", true},
        {"http://lockroom.example", true},
        {"HTTPS://LOCKROOM.EXAMPLE", true},
        {"market://details?id=com.lockroom.escape", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"tel:123", false},
        {"https:", false},
        {"https://", false},
        {"market:", false},
        {"http//lockroom.example", false},
        {"https://lockroom.example/a b", false},
        {"https://lockroom.example/\n--flag", false},
        {"", false},
        {"://nothing", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
}
