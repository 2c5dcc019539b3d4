#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <ranges>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One record field as a table row names it: the JSON member name and the field it fills.
//
// A record type lists its fields once, in a static function:
//
//     struct DoorVo : ITabItemWith1Key<std::int32_t> {
//         std::int32_t ID = 0;
//         std::vector<std::string> Keys;
//         std::int32_t GetKey1() const override { return ID; }
//         static constexpr auto TabFields() {
//             return std::to_array<TabField<DoorVo>>({{"ID", &DoorVo::ID}, {"Keys", &DoorVo::Keys}});
//         }
//     };
template <class T> class TabField {
public:
    using StringMap = std::map<std::string, std::string>;
    using Member =
        std::variant<std::int32_t T::*, std::string T::*, bool T::*, std::vector<std::int32_t> T::*,
                     std::vector<std::string> T::*, StringMap T::*>;

    constexpr TabField(std::string_view name, std::int32_t T::*field) : m_Name(name), m_Member(field) {}
    constexpr TabField(std::string_view name, std::string T::*field) : m_Name(name), m_Member(field) {}
    constexpr TabField(std::string_view name, bool T::*field) : m_Name(name), m_Member(field) {}
    constexpr TabField(std::string_view name, std::vector<std::int32_t> T::*field)
        : m_Name(name), m_Member(field) {}
    constexpr TabField(std::string_view name, std::vector<std::string> T::*field)
        : m_Name(name), m_Member(field) {}
    constexpr TabField(std::string_view name, StringMap T::*field) : m_Name(name), m_Member(field) {}

    constexpr std::string_view Name() const { return m_Name; }
    constexpr const Member& GetMember() const { return m_Member; }

private:
    std::string_view m_Name;
    Member m_Member;
};

// A record type a table can read: default-constructible, with its fields listed by TabFields().
template <class T>
concept TabRecord = std::default_initializable<T> && requires {
    { T::TabFields() } -> std::ranges::contiguous_range;
    requires std::same_as<std::ranges::range_value_t<decltype(T::TabFields())>, TabField<T>>;
};
