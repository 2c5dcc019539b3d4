#pragma once

#include "game/stage/StageItem.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class PointerEventData;
} // namespace engine

class TLEventTriggerListener;
class TLImageGray;

// A level's bookmark in the paged level book: the level's number, its picture while the level is
// open or passed, a mark while passed. A tap starts the level at once.
class Bookmark : public StageItem {
public:
    // Drawn like open levels but never chosen.
    static constexpr std::int32_t Unselectable1 = 11;
    static constexpr std::int32_t Unselectable2 = 12;
    static constexpr float kPressScale = 0.95f;

    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::GameObject> pass_Obj;
    engine::Ref<TLEventTriggerListener> m_Listener;

    void Start() override;

    // The number shown comes from the level's id, not from `levelNum`, the position in the book.
    void InitData(const std::string& levelID, std::int32_t levelNum, std::int32_t lockType) override;
    void SetLockType(std::int32_t value) override;

    std::int32_t LevelIDNum() const { return m_levelIDNum; }
    // The grey mode of the listener's object, looked up on first use.
    TLImageGray* ImageGray();

    void onClickItem(engine::GameObject& go, engine::PointerEventData& eventData);

    static void Register();

private:
    void updateLockLook();
    void pressable();

    engine::Ref<TLImageGray> m_ImageGray;
    std::int32_t m_levelIDNum = 0;
};
