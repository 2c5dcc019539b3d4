/*
 * Tests a component that turns the image beside it grey through the image's material. The tests
 * follow that material from creation, through replacement between frames, to an image that has
 * none. Running a frame matters because the UI then passes the component the material it is about
 * to draw with, and the component's own pointer follows.
 */
#include "TLButtonTestSupport.h"

#include "framework/ui/TLImageGray.h"

namespace {

class TLImageGrayTest : public ButtonsTest {
protected:
    TLImageGray& MakeGray(const std::string& name, engine::Vec2 at = {}) {
        engine::Image& image = MakeImage(name, canvas->gameObject(), {100, 100}, at);
        return *image.gameObject().AddComponent<TLImageGray>();
    }
    static engine::Image& ImageOf(const TLImageGray& gray) {
        return *gray.gameObject().GetComponent<engine::Image>();
    }
};

TEST_F(TLImageGrayTest, GreyModeIsSetOnTheImagesOwnMaterialOnly) {
    TLImageGray& first = MakeGray("First", {-200, 0});
    TLImageGray& second = MakeGray("Second", {200, 0});
    engine::Material* own = ImageOf(first).material.Get();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->shader, engine::Shader::kUIDefault);
    EXPECT_EQ(first.material(), own);
    // With a shared material, greying one image would grey the other as well.
    EXPECT_NE(own, ImageOf(second).material.Get());

    first.IsGray(true);
    Frame();
    EXPECT_TRUE(own->DrawsGrey());
    EXPECT_FALSE(IsGrey(ImageOf(second).material.Get()));

    first.IsGray(false);
    Frame();
    EXPECT_FALSE(IsGrey(own));
}

TEST_F(TLImageGrayTest, TheUiPassesTheMaterialItDrawsWithAndThatOneIsGreyed) {
    TLImageGray& gray = MakeGray("Hint");
    gray.IsGray(true);
    auto replacement = engine::Material::Create(engine::Shader::kUIDefault);
    ImageOf(gray).material = engine::Ref<engine::Material>(replacement.get());
    EXPECT_FALSE(IsGrey(replacement.get())) << "not before the UI prepares the image";

    Frame();
    EXPECT_EQ(gray.material(), replacement.get());
    EXPECT_TRUE(IsGrey(replacement.get()));
    gray.IsGray(false);
    // No frame runs in between: once the component knows the material, changing the flag acts on
    // it at once.
    EXPECT_FALSE(IsGrey(replacement.get()));
    // `replacement` ends with the test body, before the fixture tears the image down, so the image
    // lets go of it first.
    ImageOf(gray).material.Reset();
}

TEST_F(TLImageGrayTest, AGreyFlagSetBeforeCreationGreysAtCreation) {
    engine::Image& image = MakeImage("Authored", canvas->gameObject(), {100, 100});
    // The flag is set before the component is enabled, and no frame follows, so the grey checked
    // below can only come from creation.
    auto& gray = AddBeforeEnable<TLImageGray>(image.gameObject(), [](TLImageGray& g) { g.IsGray(true); });
    EXPECT_TRUE(IsGrey(image.material.Get()));
    EXPECT_EQ(gray.material(), image.material.Get());
}

TEST_F(TLImageGrayTest, AnImageThatLostItsMaterialGetsItsOwnWhenGreyed) {
    TLImageGray& gray = MakeGray("Bare");
    engine::Image& other = MakeImage("Other", canvas->gameObject(), {100, 100}, {0, 300});
    ImageOf(gray).material.Reset();
    Frame(); // the UI hands the modifier no material
    EXPECT_EQ(gray.material(), nullptr);

    gray.IsGray(true);
    // The material exists as soon as the flag is set, without waiting for a frame.
    ASSERT_NE(ImageOf(gray).material.Get(), nullptr);
    EXPECT_TRUE(IsGrey(ImageOf(gray).material.Get()));
    EXPECT_EQ(other.material.Get(), nullptr) << "the default material is left alone";
    Frame();
    EXPECT_TRUE(IsGrey(gray.material()));
}

TEST_F(TLImageGrayTest, WithoutAnImageNothingHappens) {
    engine::GameObject& bare = world->CreateGameObject("Bare", &canvas->gameObject());
    auto& gray = *bare.AddComponent<TLImageGray>();
    gray.IsGray(true);
    // With no image beside it, the component has to get through both the flag and a frame without
    // a material.
    Frame();
    EXPECT_EQ(gray.material(), nullptr);
}

} // namespace
