#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class RectTransform;
}

class AchievementItem;

// The per-level achievement screen: row n - 1 of m_Content is level n, labelled with the level's
// number in two digits, its second child holding one cell per achievement of that level. Built
// once when the screen starts; it reads the save and changes nothing.
class UboAchScene : public engine::Component {
public:
    static constexpr const char* BackScene = "StageScene";
    using CellMap = std::map<std::int32_t, std::vector<engine::Ref<AchievementItem>>>;

    engine::Ref<engine::RectTransform> m_Content;
    // Resource path of the cell template; its root carries an AchievementItem.
    std::string LevelAchievement;

    void Start() override;
    void InitCellMap();
    // The same entries, ordered by level number.
    static void
    DictonarySort(const std::unordered_map<std::int32_t, std::vector<engine::Ref<AchievementItem>>>& dic,
                  CellMap& refDic);
    // Shows the level's unlocked pictures and placeholders; the number unlocked.
    std::int32_t UpdateAchievement(std::int32_t levelID);
    void ClickBack();

    const CellMap& Cells() const { return m_CellMap; }

    static void Register();

private:
    engine::RectTransform* row(std::int32_t level) const;
    void fillRow(std::int32_t level);

    CellMap m_CellMap;
};
