#pragma once

#include "game/panels/GameUIChildView.h"

#include "framework/ui/TLButtonScale.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <map>
#include <string>

// The answer panel's view: one page of the level's answer (a picture and its caption) at a time.
// Closing it, like closing the hint panel it replaces, gives the lose panel its rectangle
// advertisement back.
class AnswerPanel : public GameUIChildView {
public:
    engine::Ref<engine::RectTransform> Box;
    engine::Ref<engine::Image> TipImg;
    engine::Ref<engine::Text> TipText;
    engine::Ref<TLButtonScale> NextBtn;
    engine::Ref<TLButtonScale> PreBtn;
    // Shown where the picture goes when the page's picture is missing (optional).
    engine::Ref<engine::Text> MissingTxt;
    // The lines for a missing picture and for a level without answer pages, in every language.
    std::map<std::string, std::string> m_MissingPictureText;
    std::map<std::string, std::string> m_NoAnswerText;

    void CloseView() override;

    static void Register();
};
