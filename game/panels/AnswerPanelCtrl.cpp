/*
 * Shows one answer page at a time, with m_page as the index into m_Lists. Each showing reloads the
 * list for the current level, and both showings and clicks then run updatePageBtn() followed by
 * updateTip(). That order matters: the first brings m_page back into range and sets the arrows,
 * the second draws whatever page m_page then names.
 */
#include "game/panels/AnswerPanelCtrl.h"

#include "game/core/AnswerVoCfgMgr.h"
#include "game/core/LangText.h"
#include "game/level/LevelManager.h"
#include "game/panels/PanelScaleIn.h"

#include "framework/core/KHHelpUtils.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

void SetShown(const engine::Ref<TLButtonScale>& button, bool shown) {
    if (TLButtonScale* b = button.Get()) b->gameObject().SetActive(shown);
}

// Centres the picture in its parent's rectangle with the sprite's own proportions: stretched to
// the frame's wide window, a tall or square picture would read as something else.
void FitToSprite(engine::Image& image, const engine::Sprite& sprite) {
    engine::RectTransform* box = image.rectTransform();
    const SDL_Rect& pixels = sprite.Rect();
    // A sprite without width or height would cause a division by zero below, so the image keeps
    // its present size.
    if (!box || !box->ParentRectTransform() || pixels.w <= 0 || pixels.h <= 0) return;
    const engine::UiRect room = box->ParentRect();
    // The smaller ratio makes the whole picture fit: a 100x200 sprite in an 800x400 room gives
    // min(8, 2) = 2, so it is drawn at 200x400.
    const float scale =
        std::min(room.width / static_cast<float>(pixels.w), room.height / static_cast<float>(pixels.h));
    box->SetSizeWithCurrentAnchors(0, static_cast<float>(pixels.w) * scale);
    box->SetSizeWithCurrentAnchors(1, static_cast<float>(pixels.h) * scale);
    box->SetAnchoredPosition({0, 0});
}

} // namespace

const AnswerVoCfgMgr& AnswerPanelCtrl::answers() const {
    return m_answers ? *m_answers : AnswerVoCfgMgr::SP();
}

void AnswerPanelCtrl::created() {
    TLUICtrlTemplate::created();
    // Reset here and not in showed(), so that hiding and showing the same view keeps the page.
    m_page = 0;
    AnswerPanel* view = View();
    if (!view) return;
    if (TLButtonScale* next = view->NextBtn.Get())
        next->onClick.AddListener(engine::Delegate<void()>::Bind<&AnswerPanelCtrl::onClickNextBtn>(this));
    if (TLButtonScale* previous = view->PreBtn.Get())
        previous->onClick.AddListener(engine::Delegate<void()>::Bind<&AnswerPanelCtrl::onClickPreBtn>(this));
}

void AnswerPanelCtrl::showed() {
    TLUICtrlTemplate::showed();
    const auto level = LevelManager::SP().CurLevelVo();
    const auto* pages = level ? answers().GetGroup(level->AnswerID) : nullptr;
    // Copies the shared pointers, so the pages live on with this list. No level, or no group for
    // its AnswerID, gives an empty list, which updateTip() turns into the no-answer line.
    m_Lists = pages ? *pages : std::vector<std::shared_ptr<const AnswerVo>>{};
    updatePageBtn();
    updateTip();
    if (AnswerPanel* view = View()) PanelScaleIn::Play(view->Box.Get());
}

void AnswerPanelCtrl::destoryed() {
    TLUICtrlTemplate::destoryed();
    m_Lists.clear();
}

// Clamps m_page and derives the arrows from it. With three pages, page 0 shows only next, page 1
// shows both and page 2 only previous; an index of 3 is pulled back to 2, and -1 to 0.
void AnswerPanelCtrl::updatePageBtn() {
    AnswerPanel* view = View();
    if (!view) return;
    const auto count = static_cast<std::int32_t>(m_Lists.size());
    bool next = false, previous = false;
    if (count < 2) {
        // Nothing to page through; the page stays inside the list (or at 0 when it is empty).
        m_page = 0;
    } else if (m_page <= 0) {
        m_page = 0;
        next = true;
    } else if (m_page < count - 1) {
        next = previous = true;
    } else {
        m_page = count - 1;
        previous = true;
    }
    SetShown(view->NextBtn, next);
    SetShown(view->PreBtn, previous);
}

void AnswerPanelCtrl::updateTip() {
    AnswerPanel* view = View();
    if (!view) return;
    const std::string lang = KHHelpUtils::SystemLanguage();
    // After updatePageBtn() only an empty list leads here, since the page is then 0 and the size
    // is 0 too.
    if (m_page < 0 || m_page >= static_cast<std::int32_t>(m_Lists.size())) {
        // A level without answer pages: one plain line, and the panel still closes as usual.
        if (engine::Image* image = view->TipImg.Get()) image->SetEnabled(false);
        // The line for a missing picture belongs to a page, and here there is no page; the caption
        // alone carries the message.
        if (engine::Text* missing = view->MissingTxt.Get()) missing->gameObject().SetActive(false);
        if (engine::Text* caption = view->TipText.Get())
            caption->SetText(LangTextFor(view->m_NoAnswerText, lang));
        return;
    }
    const AnswerVo& page = *m_Lists[static_cast<std::size_t>(m_page)];
    showPicture(*view, page);
    if (engine::Text* caption = view->TipText.Get()) caption->SetText(page.GetLang(lang));
}

void AnswerPanelCtrl::showPicture(AnswerPanel& view, const AnswerVo& page) {
    engine::Sprite* sprite = page.TipImg.empty() ? nullptr : engine::Sprite::Find(page.TipImg);
    if (engine::Image* image = view.TipImg.Get()) {
        image->sprite = engine::Ref<engine::Sprite>(sprite);
        // Set in both directions, because the same image serves every page: one without a picture
        // turns it off, and the next one with a picture must turn it on again.
        image->SetEnabled(sprite != nullptr);
        if (sprite) FitToSprite(*image, *sprite);
    }
    if (engine::Text* missing = view.MissingTxt.Get()) {
        missing->gameObject().SetActive(sprite == nullptr);
        missing->SetText(LangTextFor(view.m_MissingPictureText, KHHelpUtils::SystemLanguage()));
    }
}

void AnswerPanelCtrl::onClickNextBtn() {
    // May step past the last page; updatePageBtn() corrects that before updateTip() reads the
    // index.
    ++m_page;
    updatePageBtn();
    updateTip();
}

void AnswerPanelCtrl::onClickPreBtn() {
    --m_page;
    updatePageBtn();
    updateTip();
}
