/*
 * Sends analytics events to Java, converting the parameters to a HashMap first. An event crosses
 * whole or not at all: if one parameter fails, MakeMap gives no map and CustomEvent drops the
 * event with a warning.
 */
#include "sdk/android/TLAnalysisPluginAndroid.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <variant>

TLAnalysisPluginAndroid::TLAnalysisPluginAndroid(engine::JavaObject wrapper)
    : m_TLAnalysisWrapper(std::move(wrapper)) {
    if (!HasWrapper()) return;
    m_HashMap = engine::JavaClass::Find("java.util.HashMap");
    m_Double = engine::JavaClass::Find("java.lang.Double");
}

// Only for numbers: a text value would make std::get throw, so MakeMap handles text before calling
// this. The integer 42 gives "42". Java then parses a double, so integers beyond 2^53 may be
// rounded: 9007199254740993 arrives as 9007199254740992.
std::string TLAnalysisPluginAndroid::NumberText(const AnalysisValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer);
    // The shortest text that reads back as the same double.
    return fmt::format("{}", std::get<double>(value));
}

void TLAnalysisPluginAndroid::CustomEvent(const std::string& eventID,
                                          const std::optional<AnalysisParameters>& parameters) {
    if (!HasWrapper()) return;
    // Absent and empty parameters are treated alike and use the one-argument Java overload.
    if (!parameters || parameters->empty()) {
        m_TLAnalysisWrapper.CallVoid("CustomEvent", "(Ljava/lang/String;)V", {eventID});
        return;
    }
    const auto map = MakeMap(*parameters);
    if (!map) {
        engine::Log::Warning("Analytics: the event \"" + eventID +
                             "\" was dropped: a parameter did not cross");
        return;
    }
    m_TLAnalysisWrapper.CallVoid("CustomEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V", {eventID, *map});
}

std::optional<engine::JavaObject>
TLAnalysisPluginAndroid::MakeMap(const AnalysisParameters& parameters) const {
    // With either class missing, events that have parameters are dropped, while those without
    // still go out.
    if (!m_HashMap || !m_Double) return std::nullopt;
    auto map = m_HashMap->New("(I)V", {static_cast<std::int32_t>(parameters.size())});
    if (!map || map->IsNull()) return std::nullopt;
    constexpr const char* put = "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;";
    for (const auto& [key, value] : parameters) {
        std::optional<engine::JavaObject> previous;
        if (const auto* text = std::get_if<std::string>(&value)) {
            previous = map->CallObject("put", put, {key, *text});
        } else {
            // A text Java cannot read as a number (NaN, infinity) fails here, as it would natively.
            const auto number = m_Double->New("(Ljava/lang/String;)V", {NumberText(value)});
            if (!number) return std::nullopt;
            previous = map->CallObject("put", put, {key, *number});
        }
        // Java's put answers the key's former value, null for a new key. That null is a success;
        // only an empty optional means the call failed.
        if (!previous) return std::nullopt;
    }
    return map;
}
