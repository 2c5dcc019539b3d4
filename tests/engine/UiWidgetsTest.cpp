/*
 * Checks sliders, dropdowns, buttons and text, first by calling them directly or loading fixture
 * scenes, then through pointer events on a canvas. Widgets report to a Listener, whose recorded
 * sequence is compared whole, so a surplus notification fails a test just as a missing one does.
 * UiWidgetsTest needs only the world, while UiPointerWidgetsTest also installs the UI system,
 * which answers what lies topmost at a screen point. Pointer handlers are called on the widget
 * itself; Raycast separately shows which object a tap there would meet.
 */
#include "UiTestSupport.h"

#include "engine/core/Delegate.h"
#include "engine/events/PointerEventData.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

using engine::Vec2;

// Counts the values it hears.
struct Listener {
    std::vector<float> floats;
    std::vector<int> ints;
    int clicks = 0;
    void OnFloat(float v) { floats.push_back(v); }
    void OnInt(std::int32_t v) { ints.push_back(v); }
    void OnClick() { ++clicks; }
};

// A component whose methods content binds by name.
class ClickCounter : public engine::Component {
public:
    int bumps = 0;
    std::vector<std::string> labels;
    void Bump() { ++bumps; }
    void Label(std::string text) { labels.push_back(std::move(text)); }
};

class UiWidgetsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Scenes refer to the component and its methods by these strings, so registration has to
        // come before a scene that uses them is loaded.
        engine::TypeBuilder<ClickCounter>("UiTestClickCounter")
            .Method("Bump", &ClickCounter::Bump)
            .Method("Label", &ClickCounter::Label);
    }
    // Delegates hold this member's address. It outlives the widgets, because TearDown destroys the
    // world before the fixture's members go.
    Listener listener;
};

TEST_F(UiWidgetsTest, SliderClampsNotifiesOnChangeOnlyAndPlacesFillAndHandle) {
    engine::RectTransform& track = Rect("Slider", nullptr, {200, 20});
    engine::RectTransform& fill = Rect("Fill", track);
    engine::RectTransform& handle = Rect("Handle", track, {10, 20});
    auto* slider = track.gameObject().AddComponent<engine::Slider>();
    slider->fillRect = &fill;
    slider->handleRect = &handle;
    slider->onValueChanged.AddListener(engine::Delegate<void(float)>::Bind<&Listener::OnFloat>(&listener));

    struct Case {
        float set;
        float expected;
    };
    // The cases share one slider and run in order, so whether a step notifies depends on the value
    // the step before it left.
    const Case cases[] = {{0.25f, 0.25f},  {0.25f, 0.25f}, {1.5f, 1},
                          {2, 1},          {-3, 0},        {std::numeric_limits<float>::quiet_NaN(), 0},
                          {0.999f, 0.999f}};
    for (const Case& c : cases) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value, c.expected);
    }
    // Setting the value it already has (0.25 twice, 2 after 1.5, NaN after -3) tells no one.
    EXPECT_EQ(listener.floats, (std::vector<float>{0.25f, 1, 0, 0.999f}));

    // The fill stretches from the track's start to the value, while the handle's anchor sits at
    // the value itself.
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.999f);
    EXPECT_FLOAT_EQ(fill.anchorMin.x, 0);
    EXPECT_FLOAT_EQ(handle.anchorMin.x, 0.999f);
    // The 200-wide track runs from -100 to 100 around its centre, which puts the handle at about
    // 99.8.
    EXPECT_NEAR(handle.localPosition.x, -100 + 200 * 0.999f, 1e-3);

    // The silent setter still has to move the graphics; only the listeners are skipped, so their
    // count stays at 4.
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(listener.floats.size(), 4u);
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.5f);
}

TEST_F(UiWidgetsTest, SliderRangeAndWholeNumbers) {
    auto* slider = Rect("Slider", nullptr).gameObject().AddComponent<engine::Slider>();
    slider->minValue = 0;
    slider->maxValue = 100;
    slider->wholeNumbers = true;
    // Rounds to the nearest whole number, 43, and the normalised value follows from the rounded
    // one: 43 / 100.
    slider->SetValue(42.6f);
    EXPECT_FLOAT_EQ(slider->value, 43);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.43f);
    // A normalised 2 lies beyond the range and ends at maxValue.
    slider->SetNormalizedValue(2);
    EXPECT_FLOAT_EQ(slider->value, 100);
}

TEST_F(UiWidgetsTest, DropdownClampsToItsOptionsAndShowsTheChosenOne) {
    engine::RectTransform& box = Rect("Dropdown", nullptr);
    auto* caption = Rect("Label", box).gameObject().AddComponent<engine::Text>();
    auto* dropdown = box.gameObject().AddComponent<engine::Dropdown>();
    dropdown->captionText = caption;
    dropdown->onValueChanged.AddListener(
        engine::Delegate<void(std::int32_t)>::Bind<&Listener::OnInt>(&listener));
    dropdown->AddOptions({"Red", "Green", "Blue"});
    // Adding options refreshes the caption at once, without a value change or a frame.
    EXPECT_EQ(caption->text, "Red");

    dropdown->SetValue(2);
    dropdown->SetValue(2);
    dropdown->SetValue(9);  // clamps to 2: no change
    dropdown->SetValue(-1); // clamps to 0
    EXPECT_EQ(listener.ints, (std::vector<int>{2, 0}));
    EXPECT_EQ(caption->text, "Red");

    dropdown->Show();
    EXPECT_TRUE(dropdown->IsExpanded());
    // Choosing an entry does three things in one call: it closes the list, sets the value and
    // tells the listeners, which is where the 1 in the final sequence comes from.
    dropdown->Select(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value, 1);
    EXPECT_EQ(caption->text, "Green");

    // Clearing takes the value from 1 back to 0 without notifying: the sequence checked below has
    // no further 0. On an empty list SetValue(3) also stays at 0 and is silent.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value, 0);
    EXPECT_EQ(caption->text, "");
    dropdown->SetValue(3);
    EXPECT_EQ(dropdown->value, 0);
    EXPECT_EQ(listener.ints, (std::vector<int>{2, 0, 1}));
    dropdown->Show();
    EXPECT_FALSE(dropdown->IsExpanded()) << "an empty list does not open";
}

TEST_F(UiWidgetsTest, ButtonPressInvokesCodeListenersOnlyWhileInteractableAndActive) {
    auto* button = Rect("Button", nullptr).gameObject().AddComponent<engine::Button>();
    // Kept in a local because the same delegate is needed again to remove the listener.
    const auto onClick = engine::Delegate<void()>::Bind<&Listener::OnClick>(&listener);
    button->onClick.AddListener(onClick);
    button->Press();
    button->interactable = false;
    button->Press();
    button->interactable = true;
    button->SetEnabled(false);
    button->Press();
    button->SetEnabled(true);
    button->gameObject().SetActive(false);
    button->Press();
    button->gameObject().SetActive(true);
    button->Press();
    // Only the first press and the one after reactivation count. Not interactable, disabled and
    // inactive each block a press on their own, as each is undone before the next is tried.
    EXPECT_EQ(listener.clicks, 2);
    button->onClick.RemoveListener(onClick);
    button->Press();
    EXPECT_EQ(listener.clicks, 2);
}

TEST_F(UiWidgetsTest, AuthoredClickListCallsMethodsByNameOnTheBoundObjects) {
    world->LoadScene("Buttons");
    Frame();
    engine::GameObject* counterObject = world->FindByPath("Canvas/Counter");
    // If the scene fails to load, the latest log line becomes the failure message.
    ASSERT_NE(counterObject, nullptr) << (logged.empty() ? "no log" : logged.back());
    auto* counter = counterObject->GetComponent<ClickCounter>();
    auto* button = world->FindByPath("Canvas/Button")->GetComponent<engine::Button>();
    ASSERT_EQ(button->onClick.persistentCalls.size(), 3u);
    // A listener added in code runs alongside the three authored calls, and is not counted among
    // them.
    button->onClick.AddListener(engine::Delegate<void()>::Bind<&Listener::OnClick>(&listener));

    button->Press();
    EXPECT_EQ(counter->bumps, 1);
    EXPECT_EQ(counter->labels, (std::vector<std::string>{"pressed"}));
    EXPECT_EQ(listener.clicks, 1);
    // The third binding names a method nobody has: one warning naming it, the others still run.
    ASSERT_FALSE(logged.empty());
    // Reads the latest line, so the warning must be the last thing the press logs.
    EXPECT_NE(logged.back().find("Missing"), std::string::npos) << logged.back();

    // The counter component goes with its object, so its pointer is not read from here on; the
    // checks use the listener and the log.
    world->Destroy(*counterObject);
    Frame();
    // Forgets the earlier lines, so that the check below sees only what the next press logs.
    logged.clear();
    button->Press();
    EXPECT_EQ(listener.clicks, 2);
    EXPECT_FALSE(logged.empty()) << "a destroyed target is reported, not called";
}

TEST_F(UiWidgetsTest, ClickListWithAnUnknownMemberFailsTheLoadNamingTheField) {
    world->LoadScene("BadButton");
    Frame();
    ASSERT_FALSE(logged.empty());
    // The load error has to be the last line logged and to name both the field and the unknown
    // member, so that an author can find the mistake.
    EXPECT_NE(logged.back().find("onClick"), std::string::npos) << logged.back();
    EXPECT_NE(logged.back().find("unknown listener member 'methd'"), std::string::npos) << logged.back();
}

TEST_F(UiWidgetsTest, TextPreferredWidthAndWrappedLines) {
    auto& rt = Rect("Label", nullptr, {60, 20});
    auto* text = rt.gameObject().AddComponent<engine::Text>();
    text->fontSize = 10; // the estimate: 5 units a code point
    text->SetText("ab cd\nefghij");
    // The width of the longest line, not of the whole string: "efghij" is 6 code points * 5 = 30.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 30);

    text->SetText("one two three 关闭关闭关闭关闭");
    std::vector<std::string_view> lines;
    // A width of 30 holds 6 code points. "one two" needs 7, so it breaks at the space. The Chinese
    // run has no spaces and is cut between characters, 6 and then 2; counting its three-byte
    // characters as bytes would cut it far earlier.
    text->BreakLines(30, lines);
    EXPECT_EQ(lines, (std::vector<std::string_view>{"one", "two", "three", "关闭关闭关闭", "关闭"}));
    text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    // With wrapping off only a newline could start another line, and this text has none.
    lines.clear();
    text->BreakLines(30, lines);
    EXPECT_EQ(lines.size(), 1u);
}

// The estimate's metrics (half the font size a code point), counting what it is asked.
class CountingMeasurer final : public engine::TextMeasurer {
public:
    float Width(std::string_view text, std::string_view, int fontSize) const override {
        ++calls;
        bytes += text.size();
        std::size_t points = 0;
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Skipping those
        // counts code points, so a three-byte character adds 1.
        for (unsigned char c : text)
            points += (c & 0xC0) != 0x80 ? 1 : 0;
        return static_cast<float>(points) * static_cast<float>(fontSize) * 0.5f;
    }
    float LineHeight(std::string_view, int fontSize) const override { return static_cast<float>(fontSize); }
    // Mutable because the measuring interface is const.
    mutable int calls = 0;
    mutable std::size_t bytes = 0;
};

// Layout asks for a text's sizes every frame; a 1 MB label once took ten seconds a frame.
TEST_F(UiWidgetsTest, TextSizesAreMeasuredAgainOnlyWhenTextFontOrSizeChange) {
    CountingMeasurer measurer;
    // Installs a pointer to a local, so the last line of the test has to take it out again before
    // the measurer goes out of scope.
    engine::TextMeasurer::Install(&measurer);
    auto& rt = Rect("Label", nullptr, {60, 20});
    auto* text = rt.gameObject().AddComponent<engine::Text>();
    text->fontSize = 10;
    text->text = "one two three four";
    const auto measure = [&] { return std::pair{text->preferredWidth(), text->preferredHeight()}; };
    const auto first = measure();
    // The preferred width ignores wrapping: 18 code points * 5 = 90. The height does wrap: 60
    // holds 12 code points and "one two three" needs 13, so there are two lines of 10.
    EXPECT_EQ(first, (std::pair{90.0f, 20.0f})); // "one two" / "three four"
    measurer.calls = 0;
    EXPECT_EQ(measure(), first);
    EXPECT_EQ(measurer.calls, 0) << "nothing changed, nothing measured";

    struct Change {
        const char* what;
        std::function<void()> apply;
        std::pair<float, float> sizes;
    };
    // The changes build on each other. "one two" is 7 * 5 = 35 wide on one line; at size 20 it is
    // 70 wide, too much for 60, and takes two lines of 20. The measurer ignores the font name, so
    // that case leaves the sizes alone and only the call count shows a new measurement.
    const Change changes[] = {
        {"text", [&] { text->text = "one two"; }, {35, 10}},
        {"font size", [&] { text->fontSize = 20; }, {70, 40}},
        {"font", [&] { text->font = "Other"; }, {70, 40}},
        {"wrapping", [&] { text->horizontalOverflow = engine::HorizontalWrapMode::Overflow; }, {70, 20}},
        {"width",
         [&] {
             text->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
             // Measures once while wrapping at 60, so the only thing changed afterwards is the
             // width. At 200 the 70 units fit on one line again.
             measure();
             rt.sizeDelta = {200, 20};
         },
         {70, 20}},
    };
    for (const Change& c : changes) {
        c.apply();
        // Reset after the change is applied, because the width case already measures inside apply.
        measurer.calls = 0;
        EXPECT_EQ(measure(), c.sizes) << c.what;
        EXPECT_GT(measurer.calls, 0) << c.what;
    }

    // Wrapping measures about each line, never the whole rest of the text once a line.
    text->fontSize = 10;
    rt.sizeDelta = {60, 20};
    std::string words;
    while (words.size() < 200000)
        words += "lorem ipsum dolor ";
    text->text = words;
    measurer.bytes = 0;
    // Lines hold two words, 11 characters and a space, so 200,000 bytes make over 16,000 lines of
    // 10.
    EXPECT_GT(text->preferredHeight(), 10000.0f);
    // Measuring all the remaining text for each line would read the text thousands of times over;
    // 50 times leaves ample room for a few tries per line.
    EXPECT_LT(measurer.bytes, 50 * words.size());
    engine::TextMeasurer::Install(nullptr);
}

TEST_F(UiWidgetsTest, FixtureSceneWithEveryWidgetLoadsAndLaysOut) {
    // The system is installed before the scene loads, and the returned pointer is used at the end
    // to read the draw list.
    auto ui = engine::UiSystem::Install(*world);
    world->LoadScene("UiWidgets");
    Frame();
    // Reports a missing path together with the latest log line, which usually tells why the scene
    // did not load.
    auto find = [this](const char* path) {
        engine::GameObject* o = world->FindByPath(path);
        EXPECT_NE(o, nullptr) << path << ": " << (logged.empty() ? "no log" : logged.back());
        return o;
    };
    ASSERT_NE(find("Canvas/Slider"), nullptr);
    EXPECT_FLOAT_EQ(find("Canvas/Slider")->GetComponent<engine::Slider>()->value, 1) << "authored 1.7 clamps";
    auto* dropdown = find("Canvas/Dropdown")->GetComponent<engine::Dropdown>();
    auto* caption = find("Canvas/Dropdown/Label")->GetComponent<engine::Text>();
    EXPECT_EQ(caption->text, "Green");

    // The button's authored click list reaches the dropdown, and the caption changes from "Green"
    // to "Blue" without a frame in between.
    find("Canvas/Buttons/Ok")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(dropdown->value, 2);
    EXPECT_EQ(caption->text, "Blue");

    // Four 100-wide cells a row with 20 between them; the fifth starts the second row.
    engine::GameObject* content = find("Canvas/Scroll View/Viewport/Content");
    auto& fifth = static_cast<engine::RectTransform&>(content->Children()[4]->transform());
    // x 50 is the middle of the first 100-wide column, so the cell did start a new row. y -170 is
    // what cells 100 high with the same gap of 20 give: 100 + 20 + 50.
    EXPECT_FLOAT_EQ(fifth.anchoredPosition.x, 50);
    EXPECT_FLOAT_EQ(fifth.anchoredPosition.y, -170);
    auto* bar = find("Canvas/Scroll View/Scrollbar")->GetComponent<engine::Scrollbar>();
    // Half the content is visible, and 1 means the view starts at the top. Setting the bar to 0
    // must then scroll the view to the bottom.
    EXPECT_FLOAT_EQ(bar->size, 0.5f);
    EXPECT_FLOAT_EQ(bar->value, 1);
    bar->SetValue(0);
    Frame();
    EXPECT_FLOAT_EQ(
        find("Canvas/Scroll View")->GetComponent<engine::ScrollRect>()->verticalNormalizedPosition(), 0);

    // Everything but the camera draws, in hierarchy order, through the canvas's camera.
    const engine::UiDrawList& list = ui->DrawList();
    // Asserted, since the next check indexes the first layer.
    ASSERT_EQ(list.layers.size(), 1u);
    EXPECT_TRUE(list.layers[0].camera);
    EXPECT_EQ(list.items.front().graphic->gameObject().Name(), "Background");
    EXPECT_EQ(list.items.back().graphic->gameObject().Name(), "Handle");
    // Counts the graphics in the scene file, so adding or removing one there changes this number.
    EXPECT_EQ(list.items.size(), 16u);
}

} // namespace

namespace {

// An overlay canvas over the 720 x 1280 screen (canvas units are screen pixels) with the UI system.
class UiPointerWidgetsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui = engine::UiSystem::Install(*world);
        // Matches the screen, so a child at anchored position (0, 0) has its centre at screen
        // point (360, 640).
        engine::RectTransform& root = Rect("Canvas", nullptr, {720, 1280});
        root.gameObject().AddComponent<engine::Canvas>();
        canvas = &root;
    }
    void Frame() { world->Frame(1.0f / 60); }
    // The topmost graphic's object at a screen point (pixels from the bottom-left).
    std::string HitAt(Vec2 point) {
        // Turns a miss into a name of its own, so tests can compare strings without handling null.
        engine::Graphic* hit = ui->Raycast(point);
        return hit ? hit->gameObject().Name() : "nothing";
    }
    static engine::PointerEventData Pointer(Vec2 at, engine::InputButton button = engine::InputButton::Left) {
        engine::PointerEventData data;
        data.position = at;
        data.button = button;
        return data;
    }

    // Held by the fixture, so it stays alive until after TearDown has destroyed the world.
    std::shared_ptr<engine::UiSystem> ui;
    engine::RectTransform* canvas = nullptr;
    Listener listener;
};

TEST_F(UiPointerWidgetsTest, TheOpenDropdownListDrawsAboveEverythingAndItsOptionsTakeTaps) {
    // A 300 x 60 box at the screen's centre (360, 640); a button lies where the list opens.
    engine::RectTransform& box = Rect("Dropdown", *canvas, {300, 60});
    box.gameObject().AddComponent<engine::Image>();
    auto* dropdown = box.gameObject().AddComponent<engine::Dropdown>();
    dropdown->AddOptions({"Hats", "Scarves", "Shoes"});
    dropdown->onValueChanged.AddListener(
        engine::Delegate<void(std::int32_t)>::Bind<&Listener::OnInt>(&listener));
    engine::RectTransform& below = Rect("Below", *canvas, {300, 300});
    // Puts the button's centre at y 440, so it covers 590 to 290 and lies under the rows of the
    // open list.
    below.SetAnchoredPosition({0, -200});
    below.gameObject().AddComponent<engine::Image>();
    Frame();
    // The same point is tried before, during and after the list is open: it meets the button, then
    // a row, then the button again.
    EXPECT_EQ(HitAt({360, 490}), "Below");

    auto tap = Pointer({360, 640});
    dropdown->OnPointerClick(tap);
    ASSERT_TRUE(dropdown->IsExpanded());
    Frame();
    // Rows of the box's height hang under it: "Scarves" is the second, 580 to 520.
    EXPECT_EQ(HitAt({360, 550}), "Item1");
    EXPECT_EQ(HitAt({360, 490}), "Item2");
    EXPECT_EQ(HitAt({100, 100}), "Blocker") << "a tap beside the list does not reach what is below";
    const auto* row = dropdown->List()->FindChild("Item0/Label")->GetComponent<engine::Text>();
    EXPECT_EQ(row->text, "Hats");

    auto option = Pointer({360, 550});
    dropdown->List()->FindChild("Item1")->GetComponent<engine::DropdownItem>()->OnPointerClick(option);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value, 1);
    // Exactly one notification for the whole open-and-choose sequence; opening the list tells no
    // one.
    EXPECT_EQ(listener.ints, std::vector<int>{1});
    Frame();
    EXPECT_EQ(HitAt({360, 490}), "Below") << "the list is gone";

    // A tap beside the open list closes it and chooses nothing.
    dropdown->OnPointerClick(tap);
    Frame();
    // The blocker is a child of the canvas, not of the dropdown, and carries a DropdownItem like
    // the rows do. Clicking that one closes the list but leaves the value and the listeners alone.
    auto* blocker = world->FindByPath("Canvas/Blocker");
    ASSERT_NE(blocker, nullptr);
    auto beside = Pointer({100, 100});
    blocker->GetComponent<engine::DropdownItem>()->OnPointerClick(beside);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(listener.ints, std::vector<int>{1});

    // Switched off while open, it leaves nothing behind on the canvas.
    dropdown->OnPointerClick(tap);
    // The blocker hangs on the canvas, so switching off the box alone would not hide it; the
    // dropdown has to remove it, or it would go on catching taps.
    box.gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(world->FindByPath("Canvas/Blocker"), nullptr);
    auto right = Pointer({360, 640}, engine::InputButton::Right);
    // Active again, so that the click below is refused for its button and not because the box is
    // off.
    box.gameObject().SetActive(true);
    dropdown->OnPointerClick(right);
    EXPECT_FALSE(dropdown->IsExpanded()) << "only the primary button opens it";
}

TEST_F(UiPointerWidgetsTest, AnOutlinedDropdownListFramesItsRowsAndTheFrameClosesIt) {
    // A 300 x 60 box at the screen's centre; three rows of 60 inside a frame of 10: 610 to 410.
    engine::RectTransform& box = Rect("Dropdown", *canvas, {300, 60});
    box.gameObject().AddComponent<engine::Image>();
    auto* dropdown = box.gameObject().AddComponent<engine::Dropdown>();
    dropdown->AddOptions({"Hats", "Scarves", "Shoes"});
    dropdown->listBorder = 10;
    dropdown->listBorderColor = {0.1f, 0.1f, 0.1f, 1};
    Frame();
    auto tap = Pointer({360, 640});
    dropdown->OnPointerClick(tap);
    Frame();
    auto* list = dynamic_cast<engine::RectTransform*>(&dropdown->List()->transform());
    ASSERT_NE(list, nullptr);
    // Three rows of 60 plus a border of 10 above and below: 3 * 60 + 2 * 10 = 200.
    EXPECT_FLOAT_EQ(list->rect().height, 200);
    const auto* outline = dropdown->List()->GetComponent<engine::Image>();
    ASSERT_NE(outline, nullptr);
    EXPECT_FLOAT_EQ(outline->color.r, 0.1f);
    // Each probe lies 5 units to one side of an edge. The rows run from 600 down to 420 and start
    // at x 220, while the frame starts at 210. The outline is drawn but does not take the hit, so
    // a tap on it meets the blocker behind and closes the list.
    EXPECT_EQ(HitAt({360, 605}), "Blocker") << "the frame above the first row";
    EXPECT_EQ(HitAt({360, 595}), "Item0");
    EXPECT_EQ(HitAt({360, 425}), "Item2");
    EXPECT_EQ(HitAt({360, 415}), "Blocker") << "the frame below the last row";
    EXPECT_EQ(HitAt({215, 500}), "Blocker") << "the frame beside the rows";
    EXPECT_EQ(HitAt({225, 500}), "Item1");

    dropdown->Hide();
    // Changed while the list is closed; the list opened next has no outline image at all, rather
    // than one of zero width.
    dropdown->listBorder = 0;
    dropdown->OnPointerClick(tap);
    Frame();
    EXPECT_EQ(dropdown->List()->GetComponent<engine::Image>(), nullptr) << "no frame by default";
}

TEST_F(UiPointerWidgetsTest, ASliderFollowsThePointerAlongItsTrack) {
    // A 400-wide track centred at x 360: from 160 to 560.
    engine::RectTransform& slider = Rect("Slider", *canvas, {400, 40});
    // The slide area is as wide as the slider, so the handle's parent covers the same 160 to 560
    // as the track.
    engine::RectTransform& area = Rect("Handle Slide Area", slider, {400, 40});
    engine::RectTransform& handle = Rect("Handle", area, {20, 40});
    auto* s = slider.gameObject().AddComponent<engine::Slider>();
    s->handleRect = &handle;
    s->onValueChanged.AddListener(engine::Delegate<void(float)>::Bind<&Listener::OnFloat>(&listener));
    Frame();

    struct Case {
        const char* name;
        float x;
        float expected;
    };
    // The value is the distance along the track over its width: (260 - 160) / 400 = 0.25. The
    // point at 20 lies before the start, gives a negative share and clamps to 0.
    const Case cases[] = {{"a quarter", 260, 0.25f}, {"the far end", 560, 1}, {"past the start", 20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto press = Pointer({c.x, 640});
        s->OnPointerDown(press);
        EXPECT_NEAR(s->value, c.expected, 1e-4f);
    }
    // (460 - 160) / 400 = 0.75. The pointer is also 20 higher than before, which must not matter
    // to a horizontal slider.
    auto drag = Pointer({460, 660});
    s->OnDrag(drag);
    EXPECT_NEAR(s->value, 0.75f, 1e-4f);
    // Three presses and one drag, each of which changed the value.
    EXPECT_EQ(listener.floats.size(), 4u);

    s->interactable = false;
    // This point is the track's start, so a slider that still listened would drop to 0.
    auto ignored = Pointer({160, 640});
    s->OnPointerDown(ignored);
    EXPECT_NEAR(s->value, 0.75f, 1e-4f);
}

} // namespace
