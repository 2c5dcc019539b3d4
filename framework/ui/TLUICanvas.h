#pragma once

#include "framework/core/TLEventEntry.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
class Canvas;
} // namespace engine

class TLUIBaseView;

// The persistent root canvas: adopts the panels' views when they are first shown and keeps them
// in drawing order, a larger panel order drawing above a smaller one.
class TLUICanvas : public engine::Component {
public:
    void init();
    void onAddUICanvas(const std::string& tag, TLEventArgs args);
    void onRemoveCanvas(const std::string& tag, TLEventArgs args);
    static int Comparer(const TLUIBaseView& x, const TLUIBaseView& y);

    engine::Canvas* Canvas();
    engine::Camera* Camera();
    // Also puts the canvas on the UI sorting layer, or above everything when that layer is missing.
    void SetCamera(engine::Camera* camera);

    // The adopted views, lowest first.
    const std::vector<engine::Ref<TLUIBaseView>>& Views() const { return m_Views; }

    static void Register();

private:
    static TLUIBaseView* viewOf(TLEventArgs args);
    void dropDeadViews();

    std::vector<engine::Ref<TLUIBaseView>> m_Views;
    engine::Ref<engine::Canvas> m_Canvas;
};
