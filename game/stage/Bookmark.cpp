/*
 * Turns a level's lock type into the bookmark's look and decides whether a tap counts. InitData
 * and SetLockType both store the type and redraw through updateLockLook. Taps arrive from the
 * listener hooked up in Start and go to OnSelectedHanld, which whoever owns the bookmark has to
 * set.
 */
#include "game/stage/Bookmark.h"

#include "game/core/LevelToInt.h"

#include "framework/ui/TLButtonScale.h"
#include "framework/ui/TLEventTriggerListener.h"
#include "framework/ui/TLImageGray.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

const engine::Color kOpenText{1, 1, 1, 1};
const engine::Color kLockedText{211 / 255.0f, 222 / 255.0f, 217 / 255.0f, 1};

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void Bookmark::Start() {
    if (TLEventTriggerListener* listener = m_Listener.Get())
        listener->OnClick.Add(TLEventTriggerListener::VoidDelegate1::Bind<&Bookmark::onClickItem>(this));
}

void Bookmark::InitData(const std::string& levelID, std::int32_t levelNum, std::int32_t lockType) {
    m_levelID = levelID;
    m_lockType = lockType;
    m_levelIDNum = levelNum;
    if (engine::Text* text = m_text.Get()) text->SetText(std::to_string(LevelToInt::onLevelToInt(levelID)));
    // Redrawn even when the lock type equals the stored one, a case SetLockType would skip and
    // leave the first look undrawn.
    updateLockLook();
}

void Bookmark::SetLockType(std::int32_t value) {
    if (value == m_lockType) return;
    m_lockType = value;
    updateLockLook();
}

TLImageGray* Bookmark::ImageGray() {
    // A failed lookup leaves the reference empty, so the next call tries again.
    if (!m_ImageGray)
        if (TLEventTriggerListener* listener = m_Listener.Get())
            m_ImageGray = engine::Ref<TLImageGray>(listener->gameObject().GetComponent<TLImageGray>());
    return m_ImageGray.Get();
}

void Bookmark::onClickItem(engine::GameObject&, engine::PointerEventData&) {
    // Types 11 and 12 need their own test here because updateLockLook treats them as not locked,
    // picture and press effect included.
    if (m_lockType == Locked || m_lockType == Unselectable1 || m_lockType == Unselectable2) return;
    if (OnSelectedHanld) OnSelectedHanld(*this);
}

void Bookmark::updateLockLook() {
    const bool locked = m_lockType == Locked;
    Show(pass_Obj.Get(), m_lockType == Passed);
    if (engine::Image* image = m_Image.Get()) image->SetEnabled(!locked);
    if (!locked) pressable();
    if (engine::Text* text = m_text.Get()) {
        text->color = locked ? kLockedText : kOpenText;
        // The colour is assigned as a plain field, so the text is told separately to rebuild its
        // vertices.
        text->SetVerticesDirty();
    }
}

// One scale button however often the look is drawn again.
void Bookmark::pressable() {
    if (gameObject().GetComponent<TLButtonScale>()) return;
    gameObject().AddComponent<TLButtonScale>()->scale = kPressScale;
}

void Bookmark::Register() {
    engine::TypeBuilder<Bookmark>("Bookmark", "StageItem")
        .Field("m_text", &Bookmark::m_text)
        .Field("m_Image", &Bookmark::m_Image)
        .Field("pass_Obj", &Bookmark::pass_Obj)
        .Field("m_Listener", &Bookmark::m_Listener);
}
