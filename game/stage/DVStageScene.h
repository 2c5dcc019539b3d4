#pragma once

#include "game/stage/PagedStageScene.h"

namespace engine {
class Text;
}

// The game's level book: previous and next buttons and the page number.
class DVStageScene : public PagedStageScene<DVStageScene> {
public:
    engine::Ref<engine::GameObject> an_left;  // previous page
    engine::Ref<engine::GameObject> an_right; // next page
    engine::Ref<engine::Text> lv_text;

    engine::GameObject* PrevButton() const { return an_left.Get(); }
    engine::GameObject* NextButton() const { return an_right.Get(); }
    void ShowPageMarks(std::int32_t page);
    void OnCreated() {}

    static void Register();
};
