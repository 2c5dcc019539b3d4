#include "game/core/UserData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// The input as the player's record, after decryption. A record that reads must write back to
// text that reads as the same record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto record = UserData::FromJsonText(text);
    if (!record) return 0;
    const std::string written = record->ToJsonText();
    const auto again = UserData::FromJsonText(written);
    if (!again || again->ToJsonText() != written) std::abort();
    return 0;
}
