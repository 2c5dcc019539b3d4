/*
 * Connects the state machines' text and sprite hooks to the components that display them. Install
 * hands over one hook of each kind, together with its ownership. The hooks hold no state and look
 * the component up on every call, returning false when the object has none they can use.
 */
#include "engine/ui/FsmDisplayHooks.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmSpriteHook.h"
#include "engine/fsm/FsmTextHook.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace engine {

namespace {

// Reading and writing both prefer a UI Text over a world TextRenderer, so on an object with both,
// a read returns the component that a write changes.
class DisplayTextHook : public FsmTextHook {
public:
    bool GetText(const GameObject& object, std::string& out) override {
        if (const Text* text = object.GetComponent<Text>()) {
            out = text->text;
            return true;
        }
        if (const TextRenderer* label = object.GetComponent<TextRenderer>()) {
            out = label->text;
            return true;
        }
        return false;
    }
    bool SetText(GameObject& object, const std::string& value) override {
        if (Text* text = object.GetComponent<Text>()) {
            text->SetText(value);
            return true;
        }
        if (TextRenderer* label = object.GetComponent<TextRenderer>()) {
            label->text = value;
            return true;
        }
        return false;
    }
};

class DisplaySpriteHook : public FsmSpriteHook {
public:
    bool SetSprite(GameObject& object, const Ref<Object>& asset) override {
        Ref<Sprite> sprite = asset.As<Sprite>();
        // An asset that yields no Sprite is reported as a failure, and the picture already shown
        // stays.
        if (!sprite) return false;
        if (SpriteRenderer* renderer = object.GetComponent<SpriteRenderer>()) {
            renderer->sprite = sprite;
            return true;
        }
        if (Image* image = object.GetComponent<Image>()) {
            image->sprite = sprite;
            // Mesh() compares only rectangle and colour, so a new sprite has to be announced for
            // the mesh to be rebuilt.
            image->SetVerticesDirty();
            return true;
        }
        return false;
    }
};

} // namespace

void FsmDisplayHooks::Install() {
    FsmTextHook::Install(std::make_unique<DisplayTextHook>());
    FsmSpriteHook::Install(std::make_unique<DisplaySpriteHook>());
}

} // namespace engine
