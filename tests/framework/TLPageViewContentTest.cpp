#include "framework/FrameworkTypes.h"
#include "framework/ui/PageView.h"
#include "framework/ui/TLPageIndicator.h"
#include "framework/ui/TLPageView.h"
#include "framework/ui/TLUIFlippable.h"

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/resources/AssetLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A paged view as a template carries it: the scroll view's own fields, the page fields, the
// dots, a mirrored arrow and buttons bound to the page turns.
TEST(TLPageViewContentTest, TemplatesCarryTheAuthoredFieldsAndButtonsTurnPages) {
    engine::RegisterEngineTypes();
    RegisterFrameworkTypes();
    const auto document = nlohmann::json::parse(R"({"objects": [
        {"name": "Album", "children": [
            {"name": "Pages", "components": [{"type": "Image"}, {"type": "PageView"},
                {"type": "TLPageView", "content": "Album/Pages/Content", "vertical": false,
                 "pageIndicator": "Album/Dots", "pageDamp": 0.5, "dragEnableOutSide": false,
                 "autoInit": false, "onPageChange": [{"target": "Album/Next", "method": "Nothing"}]}],
             "children": [{"name": "Content", "components": [{"type": "RectTransform"}],
                           "children": [{"name": "A"}, {"name": "B"}]}]},
            {"name": "Dots", "components": [{"type": "TLPageIndicator", "interactive": false, "space": 12}]},
            {"name": "Next", "components": [{"type": "Image"}, {"type": "TLUIFlippable", "m_Horizontal": true},
                {"type": "Button", "onClick": [{"target": "Album/Pages", "component": "TLPageView", "method": "NextPage"}]}]},
            {"name": "Prev", "components": [{"type": "Image"}, {"type": "TLUIFlippable", "m_Veritical": true},
                {"type": "Button", "onClick": [{"target": "Album/Pages", "component": "TLPageView", "method": "PrevPage"}]}]}]}]})");
    std::vector<std::unique_ptr<engine::GameObject>> roots;
    std::string error;
    ASSERT_TRUE(engine::AssetLoader::BuildObjects(document, "Inline.json", roots, error)) << error;
    const engine::GameObject& album = *roots.at(0);

    auto& view = *album.FindChild("Pages")->GetComponent<TLPageView>();
    EXPECT_NE(album.FindChild("Pages")->GetComponent<PageView>(), nullptr);
    EXPECT_EQ(view.content.Get(), &album.FindChild("Pages/Content")->transform());
    EXPECT_TRUE(view.horizontal);
    EXPECT_FALSE(view.vertical);
    auto& dots = *album.FindChild("Dots")->GetComponent<TLPageIndicator>();
    EXPECT_EQ(view.pageIndicator.Get(), &dots);
    EXPECT_FLOAT_EQ(view.pageDamp, 0.5f);
    EXPECT_FALSE(view.dragEnableOutSide);
    EXPECT_FALSE(view.autoInit);
    EXPECT_EQ(view.onPageChange.persistentCalls.size(), 1u);
    EXPECT_FALSE(dots.interactive);
    EXPECT_FLOAT_EQ(dots.space, 12);
    EXPECT_TRUE(album.FindChild("Next")->GetComponent<TLUIFlippable>()->horizontal());
    EXPECT_TRUE(album.FindChild("Prev")->GetComponent<TLUIFlippable>()->vertical());

    view.onPageChange.persistentCalls.clear();
    view.Init(0);
    album.FindChild("Next")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(view.currentPage(), 1);
    album.FindChild("Next")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(view.currentPage(), 1) << "no third page";
    album.FindChild("Prev")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(view.currentPage(), 0);
}

} // namespace
