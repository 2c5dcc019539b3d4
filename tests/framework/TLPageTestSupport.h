#pragma once

#include "engine/EventsTestSupport.h"

#include "framework/ui/TLPageIndicator.h"
#include "framework/ui/TLPageView.h"

#include "engine/core/Delegate.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

struct PageListenerCounter {
    int calls = 0;
    void Hit() { ++calls; }
    engine::Delegate<void()> Listener() {
        return engine::Delegate<void()>::Bind<&PageListenerCounter::Hit>(this);
    }
};

// A 300 x 200 page view at the screen centre with three pages of its size, laid side by side
// (or top to bottom), so page i snaps the content to -300 i in x (or +200 i in y). The view
// takes pointer events through its image; the pages have no graphics of their own.
class PageViewTest : public EventsTest {
public:
    static constexpr float kWidth = 300;
    static constexpr float kHeight = 200;

protected:
    void SetUp() override {
        EventsTest::SetUp();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        texture = engine::Texture::FromSurface(engine::SurfacePtr(surface));
    }
    void TearDown() override {
        sprites.clear();
        texture.reset();
        EventsTest::TearDown();
    }

    // With `stretchedViewport` the content sits in a viewport stretched over the view, whose
    // size delta is therefore zero.
    TLPageView& MakeView(bool horizontal, int pages = 3, bool stretchedViewport = false) {
        engine::Image& image = MakeImage("Pages", canvas->gameObject(), {kWidth, kHeight});
        engine::RectTransform* viewRect = image.rectTransform();
        if (stretchedViewport) {
            viewRect = &Rect("Viewport", *viewRect, {0, 0});
            viewRect->anchorMin = {0, 0};
            viewRect->anchorMax = {1, 1};
        }
        content =
            &Rect("Content", *viewRect,
                  horizontal ? engine::Vec2{kWidth * pages, kHeight} : engine::Vec2{kWidth, kHeight * pages});
        const engine::Vec2 anchor = horizontal ? engine::Vec2{0, 0.5f} : engine::Vec2{0.5f, 1};
        content->anchorMin = content->anchorMax = anchor;
        for (int i = 0; i < pages; ++i) {
            engine::RectTransform& page = Rect("Page" + std::to_string(i), *content, {kWidth, kHeight});
            page.anchorMin = page.anchorMax = page.pivot = anchor;
            page.SetAnchoredPosition(horizontal ? engine::Vec2{kWidth * static_cast<float>(i), 0}
                                                : engine::Vec2{0, -kHeight * static_cast<float>(i)});
        }
        view = image.gameObject().AddComponent<TLPageView>();
        view->content = content;
        if (stretchedViewport) view->viewport = viewRect;
        view->horizontal = horizontal;
        view->vertical = !horizontal;
        view->onPageChange.AddListener(pageChanges.Listener());
        view->onScrollOver.AddListener(scrollOvers.Listener());
        return *view;
    }

    engine::Sprite& MakeSprite(const std::string& name, int size) {
        sprites.push_back(engine::Sprite::Create(*texture, SDL_Rect{0, 0, size, size}));
        sprites.back()->SetName(name);
        return *sprites.back();
    }

    engine::Vec2 ContentPosition() {
        content->Sync();
        return content->anchoredPosition;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // The finger goes down at `from`, crosses to `to` in `steps` frames, rests there for
    // `restSeconds` and lifts.
    void Swipe(engine::Vec2 from, engine::Vec2 to, int steps, float restSeconds = 0, int finger = 0) {
        Press(from, finger);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Move(from + (to - from) * t, finger);
        }
        if (restSeconds > 0) world->Frame(restSeconds);
        Release(to, finger);
    }

    std::unique_ptr<engine::Texture> texture;
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    engine::RectTransform* content = nullptr;
    TLPageView* view = nullptr;
    PageListenerCounter pageChanges;
    PageListenerCounter scrollOvers;
};
