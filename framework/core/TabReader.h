#pragma once

#include "framework/core/TabField.h"
#include "framework/core/TabLog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reads a table text (a JSON array of record objects) straight into records in one SAX pass: no
// document is built, so loading costs little more than the lexing itself.
template <TabRecord TItem> class TabReader {
public:
    using Row = std::shared_ptr<TItem>;
    using Rows = std::vector<Row>;

    // The checks every table's Init starts with, then the parse. Logs its own refusals; no value
    // means the table must stay as it is.
    static std::optional<Rows> ReadForInit(std::string_view table, std::optional<std::string_view> text,
                                           bool tableFilled) {
        if (!text) {
            TabLog::TextIsNull(table);
            return std::nullopt;
        }
        if (tableFilled) {
            TabLog::AlreadyInited(table);
            return std::nullopt;
        }
        Rows rows;
        std::string error;
        if (!Read(*text, rows, error)) {
            TabLog::Failed(table, error);
            return std::nullopt;
        }
        return rows;
    }

    // All rows, or false with what is wrong and where.
    static bool Read(std::string_view text, Rows& rows, std::string& error) {
        static const auto fields = TItem::TabFields();
        TabReader reader(std::span<const TabField<TItem>>(fields.data(), fields.size()));
        const bool parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
        if (!parsed || reader.m_Where != Where::Done) {
            error = reader.m_Error.empty() ? std::string("not a JSON array of records") : reader.m_Error;
            return false;
        }
        rows = std::move(reader.m_Rows);
        return true;
    }

    // The SAX events of the JSON parser.
    bool null() {
        if (m_Where == Where::Record) return true; // null reads as an absent member
        return Scalar([this] { return WrongType(); });
    }
    bool boolean(bool value) {
        return Scalar([&] {
            auto* member = std::get_if<bool TItem::*>(&m_Field->GetMember());
            if (!member) return WrongType();
            m_Row.get()->*(*member) = value;
            return true;
        });
    }
    bool number_integer(std::int64_t value) { return Integer(value); }
    bool number_unsigned(std::uint64_t value) {
        constexpr auto maxInt64 = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return Integer(value > maxInt64 ? std::numeric_limits<std::int64_t>::max()
                                        : static_cast<std::int64_t>(value));
    }
    bool number_float(double, const std::string&) {
        return Scalar([this] { return WrongType(); });
    }
    bool string(std::string& value) {
        if (m_Where == Where::StringList) {
            (m_Row.get()->*m_StringList).push_back(std::move(value));
            return true;
        }
        if (m_Where == Where::StringMap) {
            (m_Row.get()->*m_StringMap).insert_or_assign(std::move(m_MapKey), std::move(value));
            return true;
        }
        return Scalar([&] {
            auto* member = std::get_if<std::string TItem::*>(&m_Field->GetMember());
            if (!member) return WrongType();
            m_Row.get()->*(*member) = std::move(value);
            return true;
        });
    }
    bool binary(nlohmann::json::binary_t&) {
        return Scalar([this] { return WrongType(); });
    }
    bool start_object(std::size_t) {
        switch (m_Where) {
        case Where::Top:
            return NotAnArray();
        case Where::Rows:
            m_Row = std::make_shared<TItem>();
            m_Where = Where::Record;
            return true;
        case Where::Record: {
            auto* member = std::get_if<typename TabField<TItem>::StringMap TItem::*>(&m_Field->GetMember());
            if (!member) return WrongType();
            m_StringMap = *member;
            (m_Row.get()->*m_StringMap).clear();
            m_Where = Where::StringMap;
            return true;
        }
        case Where::Skip:
            ++m_SkipDepth;
            return true;
        default:
            return WrongType();
        }
    }
    bool key(std::string& name) {
        if (m_Where == Where::Record) {
            m_Field = FindField(name);
            if (!m_Field) {
                m_Where = Where::Skip;
                m_SkipDepth = 0;
            }
        } else if (m_Where == Where::StringMap) {
            m_MapKey = std::move(name);
        }
        return true;
    }
    bool end_object() {
        switch (m_Where) {
        case Where::Record:
            m_Rows.push_back(std::move(m_Row));
            m_Where = Where::Rows;
            return true;
        case Where::StringMap:
            m_Where = Where::Record;
            return true;
        default:
            return EndSkipped();
        }
    }
    bool start_array(std::size_t) {
        switch (m_Where) {
        case Where::Top:
            m_Where = Where::Rows;
            return true;
        case Where::Rows:
            return NotAnObject();
        case Where::Record:
            return StartList();
        case Where::Skip:
            ++m_SkipDepth;
            return true;
        default:
            return WrongType();
        }
    }
    bool end_array() {
        switch (m_Where) {
        case Where::Rows:
            m_Where = Where::Done;
            return true;
        case Where::IntList:
        case Where::StringList:
            m_Where = Where::Record;
            return true;
        default:
            return EndSkipped();
        }
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& ex) {
        m_Error = fmt::format("invalid JSON at byte {}: {}", position, ParserReason(ex.what()));
        return false;
    }

private:
    enum class Where { Top, Rows, Record, IntList, StringList, StringMap, Skip, Done };

    explicit TabReader(std::span<const TabField<TItem>> fields) : m_Fields(fields) {}

    // A scalar value: the record's member takes it through `assign`, lists and structure check it.
    template <class Assign> bool Scalar(Assign&& assign) {
        switch (m_Where) {
        case Where::Top:
            return NotAnArray();
        case Where::Rows:
            return NotAnObject();
        case Where::Record:
            return assign();
        case Where::Skip:
            if (m_SkipDepth == 0) m_Where = Where::Record;
            return true;
        default:
            return WrongType();
        }
    }

    bool Integer(std::int64_t value) {
        if (m_Where == Where::IntList) {
            if (!FitsInt32(value)) return OutOfRange();
            (m_Row.get()->*m_IntList).push_back(static_cast<std::int32_t>(value));
            return true;
        }
        return Scalar([&] {
            auto* member = std::get_if<std::int32_t TItem::*>(&m_Field->GetMember());
            if (!member) return WrongType();
            if (!FitsInt32(value)) return OutOfRange();
            m_Row.get()->*(*member) = static_cast<std::int32_t>(value);
            return true;
        });
    }

    bool StartList() {
        const auto& member = m_Field->GetMember();
        if (auto* ints = std::get_if<std::vector<std::int32_t> TItem::*>(&member)) {
            m_IntList = *ints;
            (m_Row.get()->*m_IntList).clear();
            m_Where = Where::IntList;
            return true;
        }
        if (auto* strings = std::get_if<std::vector<std::string> TItem::*>(&member)) {
            m_StringList = *strings;
            (m_Row.get()->*m_StringList).clear();
            m_Where = Where::StringList;
            return true;
        }
        return WrongType();
    }

    bool EndSkipped() {
        if (m_Where != Where::Skip) return WrongType();
        if (--m_SkipDepth == 0) m_Where = Where::Record;
        return true;
    }

    // Members mostly come in the order the record lists them, so the search starts after the last.
    const TabField<TItem>* FindField(std::string_view name) {
        const std::size_t count = m_Fields.size();
        for (std::size_t step = 0; step < count; ++step) {
            const std::size_t index = (m_NextField + step) % count;
            if (m_Fields[index].Name() == name) {
                m_NextField = index + 1;
                return &m_Fields[index];
            }
        }
        return nullptr;
    }

    static bool FitsInt32(std::int64_t value) {
        return value >= std::numeric_limits<std::int32_t>::min() &&
               value <= std::numeric_limits<std::int32_t>::max();
    }

    static std::string_view ExpectedKind(const typename TabField<TItem>::Member& member) {
        constexpr std::string_view kinds[] = {"an integer",          "a string",
                                              "true or false",       "an array of integers",
                                              "an array of strings", "an object of strings"};
        return kinds[member.index()];
    }

    // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..." -> "syntax error
    // ..."
    static std::string_view ParserReason(std::string_view what) {
        if (const auto id = what.find("] "); id != std::string_view::npos) what.remove_prefix(id + 2);
        if (what.starts_with("parse error"))
            if (const auto colon = what.find(": "); colon != std::string_view::npos)
                what.remove_prefix(colon + 2);
        return what;
    }

    std::size_t RowNumber() const { return m_Rows.size() + 1; }

    bool Fail(std::string message) {
        m_Error = std::move(message);
        return false;
    }
    bool NotAnArray() { return Fail("the text is not a JSON array of records"); }
    bool NotAnObject() { return Fail(fmt::format("row {} is not a JSON object", RowNumber())); }
    bool WrongType() {
        return Fail(fmt::format("row {}, member \"{}\": expected {}", RowNumber(), m_Field->Name(),
                                ExpectedKind(m_Field->GetMember())));
    }
    bool OutOfRange() {
        return Fail(fmt::format("row {}, member \"{}\": integer out of the 32-bit range", RowNumber(),
                                m_Field->Name()));
    }

    std::span<const TabField<TItem>> m_Fields;
    Rows m_Rows;
    Row m_Row;
    Where m_Where = Where::Top;
    const TabField<TItem>* m_Field = nullptr;
    std::size_t m_NextField = 0;
    std::size_t m_SkipDepth = 0;
    std::vector<std::int32_t> TItem::*m_IntList = nullptr;
    std::vector<std::string> TItem::*m_StringList = nullptr;
    typename TabField<TItem>::StringMap TItem::*m_StringMap = nullptr;
    std::string m_MapKey;
    std::string m_Error;
};
