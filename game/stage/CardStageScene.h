#pragma once

#include "game/stage/PagedStageScene.h"

#include "engine/render/Sprite.h"

// The level book with previous and next buttons and a row of page dots, the current one lit.
class CardStageScene : public PagedStageScene<CardStageScene> {
public:
    engine::Ref<engine::GameObject> an_btn1; // previous page
    engine::Ref<engine::GameObject> an_btn2; // next page
    // One image child per page.
    engine::Ref<engine::GameObject> m_xg;
    engine::Ref<engine::Sprite> m_light;
    engine::Ref<engine::Sprite> m_dark;
    // The scrollbar's value when the book was made.
    float value = 0;

    // What the level manager runs after the last level: back to the level selection.
    static void LevelOverAction();

    engine::GameObject* PrevButton() const { return an_btn1.Get(); }
    engine::GameObject* NextButton() const { return an_btn2.Get(); }
    void ShowPageMarks(std::int32_t page);
    void OnCreated();

    static void Register();
};
