/*
 * Checks how the title scene is laid out on four portrait screen sizes. Each size is set before a
 * relaunch, the scene is loaded and runs one frame, and then rectangles are projected through the
 * canvas's camera into boxes in screen pixels. The background's box has to reach every screen
 * edge, while each control's box has to stay inside them.
 */
#include "LaunchTestSupport.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using launch_test::GameBoot;

// Screen pixels with y growing upwards from the bottom edge, so top is the larger y and a
// full-screen box is 0, 0, width, height.
struct ScreenBox {
    float left, bottom, right, top;
};

// The shipped title scene on phones and tablets of different shapes.
class WelcomeLayoutTest : public GameBoot {
protected:
    // The size goes into screen_ before Relaunch, so the new launch starts with it instead of
    // being resized afterwards.
    void EnterTitleOn(int width, int height) {
        screen_[0] = width;
        screen_[1] = height;
        Relaunch();
        LoadScene("Welcome");
        Frames(1);
    }
    ScreenBox OnScreen(const std::string& path) const {
        auto* rect = Find<engine::RectTransform>(path);
        EXPECT_NE(rect, nullptr) << path;
        const engine::Camera* camera = Find<engine::Canvas>("Canvas")->worldCamera.Get();
        // The box starts inside out, so the first corner replaces all four sides. A path that is
        // not found returns it unchanged after the failed expectation.
        ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
        if (!rect) return box;
        // Taking the extremes of all the corners gives the enclosing upright box, whatever order
        // the corners come in.
        for (const engine::Vec3& corner : rect->GetWorldCorners()) {
            const engine::Vec2 p = engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
            box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
                   std::max(box.top, p.y)};
        }
        return box;
    }
};

} // namespace

// The picture must leave no edge on any screen, and every control, the agreement's scroll included,
// must lie wholly on it: a tall phone once cut the scroll's sides off.
TEST_F(WelcomeLayoutTest, ThePictureCoversEveryScreenShapeAndEveryControlIsOnIt) {
    const std::vector<std::string> controls = {"Canvas/Title",
                                               "Canvas/StartButton",
                                               "Canvas/OpeningButton",
                                               "Canvas/UserAgreementLink",
                                               "Canvas/PrivacyPolicyLink",
                                               "Canvas/StoreSlot",
                                               "Canvas/AgreementPanel/Paper",
                                               "Canvas/AgreementPanel/Close",
                                               "Canvas/AgreementPanel/Accept",
                                               "Canvas/AgreementPanel/Refuse",
                                               "Canvas/AgreementPanel/Notice"};
    constexpr float kSlack = 1; // rounding of the canvas scale
    // Height over width runs from 1.33 (1536x2048) to 2.33 (1080x2520), so both the squat and the
    // tall extreme are laid out.
    for (const auto& [width, height] : {std::pair{720, 1280}, {1080, 2400}, {1080, 2520}, {1536, 2048}}) {
        const std::string screen = std::to_string(width) + "x" + std::to_string(height);
        EnterTitleOn(width, height);
        const ScreenBox picture = OnScreen("Canvas/Background");
        // No slack here: even a fraction of a pixel short would show an edge. Controls get one
        // pixel, so at width 1080 a right side of 1081 still passes.
        EXPECT_LE(picture.left, 0) << screen;
        EXPECT_LE(picture.bottom, 0) << screen;
        EXPECT_GE(picture.right, width) << screen;
        EXPECT_GE(picture.top, height) << screen;
        for (const std::string& control : controls) {
            const ScreenBox box = OnScreen(control);
            EXPECT_GE(box.left, -kSlack) << screen << " " << control;
            EXPECT_GE(box.bottom, -kSlack) << screen << " " << control;
            EXPECT_LE(box.right, width + kSlack) << screen << " " << control;
            EXPECT_LE(box.top, height + kSlack) << screen << " " << control;
        }
    }
    EXPECT_THAT(problems_, testing::IsEmpty());
}
