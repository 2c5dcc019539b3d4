#include "game/core/AchievementVoCfgMgr.h"
#include "game/core/AnswerVoCfgMgr.h"
#include "game/core/BagItemCombineVoCfgMgr.h"
#include "game/core/BagItemVoCfgMgr.h"
#include "game/core/LevelVoCfgMgr.h"
#include "game/core/TipVoCfgMgr.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The first byte picks one of the game's six tables, the rest is its text. Each load starts from
// an empty table, as at start-up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::array<IConfigManager*, 6> tables = {&LevelVoCfgMgr::SP(),          &TipVoCfgMgr::SP(),
                                                   &AnswerVoCfgMgr::SP(),         &BagItemVoCfgMgr::SP(),
                                                   &BagItemCombineVoCfgMgr::SP(), &AchievementVoCfgMgr::SP()};
    IConfigManager& table = *tables[data[0] % tables.size()];
    table.Clear();
    (void)table.Init(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
}
