#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

#include <cstdint>
#include <string>

// One level on a level-selection screen: its id, its lock state from the player record and
// whether it is the selected one. Kinds differ in how they draw and when they may be chosen.
class StageItem : public engine::Component {
public:
    using ItemHandler = engine::Delegate<void(StageItem&)>;

    static constexpr std::int32_t Locked = 0;
    static constexpr std::int32_t Open = 1;
    static constexpr std::int32_t Passed = 2;
    static constexpr std::int32_t NotSelected = 0;
    static constexpr std::int32_t Selected = 1;

    // Raised when the item is tapped and may be chosen.
    ItemHandler OnSelectedHanld;
    // Bound by the paged screens; no item raises it.
    ItemHandler OnChangeNowItem;

    virtual void InitData(const std::string& levelID, std::int32_t levelNum, std::int32_t lockType) = 0;
    virtual std::int32_t LockType() const { return m_lockType; }
    virtual void SetLockType(std::int32_t value) { m_lockType = value; }
    virtual std::int32_t SelectType() const { return m_selectType; }
    virtual void SetSelectType(std::int32_t value) { m_selectType = value; }
    virtual const std::string& LevelID() const { return m_levelID; }

    static void Register();

protected:
    std::int32_t m_lockType = Locked;
    std::int32_t m_selectType = NotSelected;
    std::string m_levelID;
};
