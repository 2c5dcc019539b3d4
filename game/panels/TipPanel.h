#pragma once

#include "game/panels/GameUIChildView.h"

#include "framework/ui/TLButtonScale.h"

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <map>
#include <string>

// The hint panel's view. Closing it gives the lose panel its rectangle advertisement back.
class TipPanel : public GameUIChildView {
public:
    engine::Ref<engine::RectTransform> box;
    engine::Ref<engine::GameObject> tipBox;
    engine::Ref<engine::Text> tipTxt;
    engine::Ref<TLButtonScale> getTipBtn;
    engine::Ref<TLButtonScale> getAnswerBtn;
    engine::Ref<TLButtonScale> showAnswerBtn;
    // The line shown instead of the hint when the level has none, in every language.
    std::map<std::string, std::string> m_NoTipText;

    void CloseView() override;

    static void Register();
};
