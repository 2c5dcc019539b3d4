#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string_view>

// The lines a table loader writes when it refuses a text or a row.
class TabLog {
public:
    static void Failed(std::string_view table, std::string_view what);
    static void TextIsNull(std::string_view table) { Failed(table, "text is null"); }
    static void AlreadyInited(std::string_view table) { Failed(table, "already inited"); }

    template <class TKey> static void MultiKey(std::string_view table, const TKey& key, std::size_t line) {
        Failed(table, fmt::format("multi key:{}, line:{}", key, line));
    }
    template <class TKey1, class TKey2>
    static void MultiKey2(std::string_view table, const TKey1& key1, const TKey2& key2, std::size_t line) {
        Failed(table, fmt::format("multi key1:{}, key2:{}, line:{}", key1, key2, line));
    }
};
