/*
 * Builds a small object tree from inline JSON and checks that the authored fields of the button
 * and listener components arrive in the built objects. The data goes through
 * AssetLoader::BuildObjects, which needs the engine and framework types registered first, and the
 * checks read it back through the components' accessors. No world is created and no input is sent,
 * so this covers loading only, not behaviour.
 */
#include "framework/FrameworkTypes.h"
#include "framework/ui/TLButtonScale.h"
#include "framework/ui/TLButtonToggle.h"
#include "framework/ui/TLEventTriggerListener.h"
#include "framework/ui/TLImageGray.h"
#include "framework/ui/UboButtonScale.h"

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/AssetLoader.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The authored fields of the buttons and listeners, as a template carries them.
TEST(TLButtonContentTest, TemplatesCarryTheAuthoredFields) {
    engine::RegisterEngineTypes();
    RegisterFrameworkTypes();
    // The keys must match each component's own spelling: TLButtonScale reads "m_Interactable",
    // TLButtonToggle "m_interactable". Image references and click targets are paths that start at
    // the top-level object, such as "Panel/Play".
    const auto document = nlohmann::json::parse(R"({"objects": [
        {"name": "Panel", "children": [
            {"name": "Play", "components": [{"type": "Image"},
                {"type": "TLButtonScale", "scale": 0.95, "m_isLongPress": true, "m_Interactable": false,
                 "m_image": "Panel/Play", "onClick": [{"target": "Panel/Play", "method": "Nothing"}]}]},
            {"name": "Sound", "components": [{"type": "Image"},
                {"type": "TLButtonToggle", "m_interactable": false, "m_isDisable": true, "m_image": "Panel/Sound"}]},
            {"name": "Hint", "components": [{"type": "Image"},
                {"type": "TLImageGray", "m_IsGray": true, "m_image": "Panel/Hint"}]},
            {"name": "Door", "components": [{"type": "TLEventTriggerListener", "RaycasetValid": false}]}]},
        {"name": "Lever", "components": [{"type": "SpriteRenderer"},
            {"type": "UboButtonScale", "scale": 1.25, "m_isLongPress": true, "m_image": "Lever"}]}]})");
    std::vector<std::unique_ptr<engine::GameObject>> roots;
    std::string error;
    ASSERT_TRUE(engine::AssetLoader::BuildObjects(document, "Inline.json", roots, error)) << error;
    // Panel and Lever are the two top-level objects; the order in the JSON is kept, so Lever is
    // roots[1] below.
    ASSERT_EQ(roots.size(), 2u);
    const engine::GameObject& panel = *roots[0];

    const engine::GameObject& play = *panel.FindChild("Play");
    const auto& scale = *play.GetComponent<TLButtonScale>();
    EXPECT_FLOAT_EQ(scale.scale, 0.95f);
    EXPECT_TRUE(scale.isLongPress());
    EXPECT_FALSE(scale.interactable());
    // The path must have been resolved to the component itself, so pointers are compared rather
    // than names.
    EXPECT_EQ(scale.image(), play.GetComponent<engine::Image>());
    // Only the presence of the authored call is checked; its method is never invoked here.
    EXPECT_EQ(scale.onClick.persistentCalls.size(), 1u);

    const engine::GameObject& sound = *panel.FindChild("Sound");
    auto& toggle = *sound.GetComponent<TLButtonToggle>();
    EXPECT_FALSE(toggle.Interactable());
    EXPECT_TRUE(toggle.isDisable());
    EXPECT_EQ(toggle.image(), sound.GetComponent<engine::Image>());

    EXPECT_TRUE(panel.FindChild("Hint")->GetComponent<TLImageGray>()->IsGray());
    EXPECT_FALSE(panel.FindChild("Door")->GetComponent<TLEventTriggerListener>()->RaycasetValid);

    const auto& ubo = *roots[1]->GetComponent<UboButtonScale>();
    EXPECT_FLOAT_EQ(ubo.scale, 1.25f);
    EXPECT_TRUE(ubo.isLongPress());
    // On this button the same "m_image" key leads to a SpriteRenderer instead of a UI Image.
    EXPECT_EQ(ubo.image(), roots[1]->GetComponent<engine::SpriteRenderer>());
}

} // namespace
