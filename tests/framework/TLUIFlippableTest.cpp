/*
 * Checks that TLUIFlippable mirrors the mesh of the Image on the same object. Each case in the
 * table sets the two flip flags on a 100 x 50 rectangle and compares the rebuilt vertices, index
 * by index, with the expected corners.
 */
#include "engine/UiTestSupport.h"

#include "framework/ui/TLUIFlippable.h"

#include "engine/ui/Image.h"

#include <vector>

namespace {

using engine::Vec2;

struct FlipCase {
    const char* name;
    bool horizontal;
    bool vertical;
    std::vector<Vec2> corners; // the quad's vertices, lower left first, counter-clockwise
};

// GoogleTest finds this overload by argument lookup and prints the case name, not the raw bytes,
// when a case fails.
void PrintTo(const FlipCase& c, std::ostream* os) {
    *os << c.name;
}

class FlippableTest : public UiTest, public ::testing::WithParamInterface<FlipCase> {};

// A 100 x 50 rectangle with its pivot at the lower left: its centre is (50, 25), not the
// origin of its local space.
const FlipCase kFlips[] = {
    {"None", false, false, {{0, 0}, {0, 50}, {100, 50}, {100, 0}}},
    {"Horizontal", true, false, {{100, 0}, {100, 50}, {0, 50}, {0, 0}}},
    {"Vertical", false, true, {{0, 50}, {0, 0}, {100, 0}, {100, 50}}},
    {"Both", true, true, {{100, 50}, {100, 0}, {0, 0}, {0, 50}}},
};

TEST_P(FlippableTest, MirrorsTheMeshAboutTheRectangleCentre) {
    const FlipCase& c = GetParam();
    engine::RectTransform& rect = Rect("Arrow", nullptr, {100, 50});
    rect.pivot = {0, 0};
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    auto* flip = rect.gameObject().AddComponent<TLUIFlippable>();
    // Reading the mesh here builds it unflipped, so the later comparison passes only if the
    // setters cause a rebuild.
    ASSERT_EQ(image->Mesh().vertices.size(), 4u);
    EXPECT_EQ(image->Mesh().vertices[0].position, (engine::Vec3{0, 0, 0})) << "unflipped at first";

    // A horizontal flip turns x into 100 - x and a vertical one turns y into 50 - y: vertex 0 at
    // (0, 0) moves to (100, 0), (0, 50) or, with both, (100, 50).
    flip->SetHorizontal(c.horizontal);
    flip->SetVertical(c.vertical);
    EXPECT_EQ(flip->horizontal(), c.horizontal);
    EXPECT_EQ(flip->vertical(), c.vertical);
    const engine::UiMesh& mesh = image->Mesh(); // rebuilt: the setters marked it dirty
    // Stops the case on a size mismatch, before the loop could index past the mesh.
    ASSERT_EQ(mesh.vertices.size(), c.corners.size());
    for (std::size_t i = 0; i < c.corners.size(); ++i)
        EXPECT_EQ(mesh.vertices[i].position, (engine::Vec3{c.corners[i].x, c.corners[i].y, 0}))
            << "vertex " << i;
}

INSTANTIATE_TEST_SUITE_P(Flips, FlippableTest, ::testing::ValuesIn(kFlips),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
