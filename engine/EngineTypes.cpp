/*
 * Publishes the engine's types to the content loader, so that scenes and assets can name a type,
 * set its fields and bind its methods by string. RegisterEngineTypes is the entry: it describes
 * Transform itself, lets types with their own Register do the work, then runs the UI, event and
 * object-kind groups below. The strings are the content format: renaming one breaks the files that
 * use it, even though the C++ still compiles. Last come two resolvers that turn a bare resource
 * path into a sound or a sprite.
 */
#include "engine/EngineTypes.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/events/Physics2DEventRaycaster.h"
#include "engine/events/StandaloneInputModule.h"
#include "engine/fsm/FsmGenericActions.h"
#include "engine/fsm/StateMachine.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// The second TypeBuilder argument names a registered base type. Bases stand ahead of the types
// built on them: Transform is done before this function is called, and Graphic and LayoutGroup
// come before their descendants here. Keep that order when adding a type.
void RegisterUiTypes() {
    TypeBuilder<RectTransform>("RectTransform", "Transform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    TypeBuilder<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingLayerName", &Canvas::sortingLayerName)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);
    // The fields for the different scale modes are all published, whichever mode uiScaleMode
    // selects.
    TypeBuilder<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    // Colour, raycastTarget and material are described once here, and Image and Text name this
    // type as their base instead of listing them again.
    TypeBuilder<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("material", &Graphic::material);
    // SetNativeSize is published as a method, so an authored event can call it by name; the
    // sprites are plain fields.
    TypeBuilder<Image>("Image", "Graphic")
        .Field("sprite", &Image::sprite)
        .Field("overrideSprite", &Image::overrideSprite)
        .Method("SetNativeSize", &Image::SetNativeSize);
    // The text can be reached in two ways: the field "text" for authored content, and the method
    // "SetText" for events that call by name.
    TypeBuilder<Text>("Text", "Graphic")
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("lineSpacing", &Text::lineSpacing)
        .Method("SetText", &Text::SetText);
    // No fields of its own: the registration just makes the name known.
    TypeBuilder<MeshModifier>("MeshModifier");
    // onClick is published like the other fields, which lets a scene file carry the button's
    // listeners; Press can itself be the target of such a listener.
    TypeBuilder<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Method("Press", &Button::Press);
    // The value appears both as a field and through SetValue, the form that events can call;
    // onValueChanged is where a scene attaches its own reaction.
    TypeBuilder<Slider>("Slider")
        .Field("interactable", &Slider::interactable)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
    // Shares the names "interactable", "direction", "value", "handleRect" and "onValueChanged"
    // with Slider, yet has no common base in the registry, so a change to one has to be repeated
    // in the other by hand.
    TypeBuilder<Scrollbar>("Scrollbar")
        .Field("interactable", &Scrollbar::interactable)
        .Field("direction", &Scrollbar::direction)
        .Field("value", &Scrollbar::value)
        .Field("size", &Scrollbar::size)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps)
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Method("SetValue", &Scrollbar::SetValue);
    // The item and list fields let content style the opened list, while Show, Hide and SetValue
    // let authored events drive it.
    TypeBuilder<Dropdown>("Dropdown")
        .Field("interactable", &Dropdown::interactable)
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Field("itemHeight", &Dropdown::itemHeight)
        .Field("itemFontSize", &Dropdown::itemFontSize)
        .Field("itemColor", &Dropdown::itemColor)
        .Field("itemSelectedColor", &Dropdown::itemSelectedColor)
        .Field("itemTextColor", &Dropdown::itemTextColor)
        .Field("itemSprite", &Dropdown::itemSprite)
        .Field("listBorder", &Dropdown::listBorder)
        .Field("listBorderColor", &Dropdown::listBorderColor)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
    // The two scrollbars are separate fields, so a view can have one, both or neither. Normalized
    // positions are offered as methods, not as fields: content can set them through an event but
    // not as a starting value.
    TypeBuilder<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
        .Method("StopMovement", &ScrollRect::StopMovement);
    // Padding and child alignment are shared by the row, column and grid layouts below.
    TypeBuilder<LayoutGroup>("LayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
    // The middle step of a chain of three: it takes padding from LayoutGroup and hands its own
    // spacing and child-sizing fields to the two types that follow.
    TypeBuilder<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup", "LayoutGroup")
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
    // Adds no field: the row and the column differ in their C++ class, and content tells them
    // apart by type name.
    TypeBuilder<HorizontalLayoutGroup>("HorizontalLayoutGroup", "HorizontalOrVerticalLayoutGroup");
    TypeBuilder<VerticalLayoutGroup>("VerticalLayoutGroup", "HorizontalOrVerticalLayoutGroup");
    // Built directly on LayoutGroup, so it publishes a "spacing" of its own; the child-sizing
    // fields of rows and columns are not available on a grid.
    TypeBuilder<GridLayoutGroup>("GridLayoutGroup", "LayoutGroup")
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

void RegisterEventTypes() {
    TypeBuilder<EventSystem>("EventSystem")
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
    // The axes and buttons are fields, so a scene can choose the input names that the module uses.
    TypeBuilder<StandaloneInputModule>("StandaloneInputModule")
        .Field("horizontalAxis", &StandaloneInputModule::horizontalAxis)
        .Field("verticalAxis", &StandaloneInputModule::verticalAxis)
        .Field("submitButton", &StandaloneInputModule::submitButton)
        .Field("cancelButton", &StandaloneInputModule::cancelButton)
        .Field("inputActionsPerSecond", &StandaloneInputModule::inputActionsPerSecond)
        .Field("repeatDelay", &StandaloneInputModule::repeatDelay)
        .Field("forceModuleActive", &StandaloneInputModule::forceModuleActive);
    // Registered without fields: content can name it but has nothing to set.
    TypeBuilder<Physics2DEventRaycaster>("Physics2DEventRaycaster");
}

// Objects that state-machine parameters and variables may name by resource path besides settings
// assets. Each looks before it loads, so that a path of another kind stays silent.
Object* SoundAt(std::string_view path) {
    // A path with no .wav or .ogg file behind it answers null without a load being tried.
    return Resources::Locate(path, {".wav", ".ogg"}).empty() ? nullptr : AudioClip::Load(path);
}

Object* SpriteAt(std::string_view path) {
    // A loose image file is tested first, because that check needs no atlas to be loaded.
    if (!Resources::Locate(path, {".png"}).empty()) return Sprite::Find(path);
    // A sprite inside an atlas is named by the atlas path plus its own name. For "ui/icons/coin"
    // the last slash is at 8, so the atlas "ui/icons" is loaded, and the whole path is looked up
    // if that succeeds.
    const std::size_t slash = path.rfind('/');
    if (slash != std::string_view::npos && Resources::Load<SpriteAtlas>(path.substr(0, slash)))
        return Sprite::Find(path);
    // Reached when the path has no slash or its front part is no atlas: it is not a sprite's path.
    return nullptr;
}

// Both resolvers are handed over as plain functions; a further kind of object needs its own
// function of this shape and a line here.
void RegisterObjectKinds() {
    Resources::AddObjectKind(&SoundAt);
    Resources::AddObjectKind(&SpriteAt);
}

} // namespace

void RegisterEngineTypes() {
    // Transform comes first because RectTransform, registered further down, names it as its base.
    TypeBuilder<Transform>("Transform")
        .Field("localPosition", &Transform::localPosition)
        .Field("localEulerAngles", &Transform::localEulerAngles)
        .Field("localScale", &Transform::localScale);
    // From here each class describes its own fields next to its code; a new engine type needs a
    // line in this list before content can name it.
    Camera::Register();
    AuthoredTween::Register();
    Physics2D::RegisterTypes();
    StateMachine::Register();
    FsmGenericActions::Register();
    AnimationClip::Register();
    AnimatorController::Register();
    Animator::Register();
    ClipPlayer::Register();
    SpriteRenderer::Register();
    TextRenderer::Register();
    Material::Register();
    SpriteAtlas::Register();
    SortingLayers::Register();
    AudioSource::Register();
    RegisterUiTypes();
    RegisterEventTypes();
    RegisterObjectKinds();
}

} // namespace engine
