/*
 * Writes the page number into its label and registers the screen's own fields, after
 * RegisterShared has added the ones of the paged base.
 */
#include "game/stage/DVStageScene.h"

#include "engine/ui/Text.h"

#include <string>

void DVStageScene::ShowPageMarks(std::int32_t page) {
    if (engine::Text* text = lv_text.Get()) text->SetText(std::to_string(page));
}

void DVStageScene::Register() {
    engine::TypeBuilder<DVStageScene> type("DVStageScene");
    RegisterShared(type);
    type.Field("an_left", &DVStageScene::an_left)
        .Field("an_right", &DVStageScene::an_right)
        .Field("lv_text", &DVStageScene::lv_text);
}
