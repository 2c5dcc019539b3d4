/*
 * Defines the tags on which the code raising an event and the code listening for it must agree.
 * KHUserDataManager, for example, raises KHUI_GameUI_UpdateTipBtn after it sets a level's IsTip or
 * IsAnswer flag. Using the constants instead of literals lets the compiler catch a mistyped tag.
 */
#pragma once

// The game's event-bus tags; each tag's text is its name.
struct KHEvent {
    static constexpr const char* GameTouchBan = "GameTouchBan";
    static constexpr const char* GameOver = "GameOver";
    static constexpr const char* PickUpItem = "PickUpItem";
    static constexpr const char* DeleteItem = "DeleteItem";
    static constexpr const char* BagAddItem = "BagAddItem";
    static constexpr const char* BagDragItem = "BagDragItem";
    static constexpr const char* BagItemDrop = "BagItemDrop";
    static constexpr const char* ChangeStage = "ChangeStage";
    static constexpr const char* LevelWin = "LevelWin";
    static constexpr const char* Achievement = "Achievement";
    static constexpr const char* ShowRectADS = "ShowRectADS";
    static constexpr const char* DVAddItem = "DVAddItem";
    static constexpr const char* KHUI_GameUI_UpdateStageBtn = "KHUI_GameUI_UpdateStageBtn";
    // Spelled "Visble" in both the name and the text, so a search for this tag must use that
    // spelling.
    static constexpr const char* KHUI_GameUI_VisbleStageBtnBox = "KHUI_GameUI_VisbleStageBtnBox";
    static constexpr const char* KHUI_GameUI_AddChild = "KHUI_GameUI_AddChild";
    static constexpr const char* KHUI_GameUI_UpdateTipBtn = "KHUI_GameUI_UpdateTipBtn";
};
