/*
 * Tests animation data from single tracks to whole files. Sampling a track turns a time into
 * values, applying a clip samples its tracks and writes the results to objects found by path, and
 * loading builds clips and controllers from files or refuses them with one message. The helpers
 * build tracks in code, so the sampling and posing tests need no clip files. Applying depends on
 * the given time alone, so tests jump back and forth freely.
 */
#include "AnimTestSupport.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::AnimationClip;
using engine::AnimationKey;
using engine::AnimationTrack;
using engine::TrackProperty;

// Without a path the track acts on the object the clip is applied to; otherwise the path leads
// down from it, as in "Child/Glow".
AnimationTrack Track(TrackProperty property, std::vector<AnimationKey> keys, int channels = 1,
                     std::string path = {}) {
    AnimationTrack track;
    track.property = property;
    track.keys = std::move(keys);
    track.channels = channels;
    track.path = std::move(path);
    return track;
}

// A key has room for four values, and those not given are 0. The track's channel count says how
// many are meant, so the zeros must not reach the object.
AnimationKey Key(float time, float a, float b = 0, float c = 0, float d = 0) {
    AnimationKey key;
    key.time = time;
    key.values = {a, b, c, d};
    return key;
}
AnimationKey SpriteKey(float time, std::string sprite) {
    AnimationKey key;
    key.time = time;
    key.sprite = std::move(sprite);
    return key;
}

// ---------------------------------------------------------------- sampling

struct SampleCase {
    // Printed when a case fails. It contains spaces, which a GoogleTest name can't have, so the
    // cases keep their numbered names.
    const char* name;
    TrackProperty property;
    float time;
    float expected;
};

class AnimTrackSample : public ::testing::TestWithParam<SampleCase> {};

TEST_P(AnimTrackSample, InterpolatesLinearlyAndStepsBools) {
    const auto& c = GetParam();
    // Halfway from 0.2 to 0.6 gives (10 + 20) / 2 = 15, and halfway from 0.6 to 1.0 starts from
    // the later key: (40 + 0) / 2 = 20.
    const AnimationTrack track =
        Track(c.property, {Key(0.2f, 10), Key(0.6f, 20), Key(0.6f, 40), Key(1.0f, 0)});
    EXPECT_FLOAT_EQ(track.Sample(c.time)[0], c.expected) << c.name;
}

// The stepped case at 0.5 tells the two modes apart: holding the last key gives 10 where a
// straight line would give 17.5.
INSTANTIATE_TEST_SUITE_P(
    Anim, AnimTrackSample,
    ::testing::Values(SampleCase{"before the first key holds it", TrackProperty::Alpha, 0.0f, 10},
                      SampleCase{"on a key", TrackProperty::Alpha, 0.2f, 10},
                      SampleCase{"between keys", TrackProperty::Alpha, 0.4f, 15},
                      // Two keys at one time make a jump: the later one wins from that instant.
                      SampleCase{"at a jump", TrackProperty::Alpha, 0.6f, 40},
                      SampleCase{"after a jump", TrackProperty::Alpha, 0.8f, 20},
                      SampleCase{"after the last key holds it", TrackProperty::Alpha, 5.0f, 0},
                      SampleCase{"stepped between keys", TrackProperty::Active, 0.5f, 10},
                      SampleCase{"stepped on a key", TrackProperty::Active, 0.6f, 40}));

TEST(AnimTrack, SpriteTracksStepToTheLatestKey) {
    const AnimationTrack track =
        Track(TrackProperty::Sprite, {SpriteKey(0, "Sprites/A"), SpriteKey(0.5f, "Sprites/B")});
    // The key in force is the latest one at or before the time, so the change happens exactly at
    // 0.5 and the last key holds from there on.
    EXPECT_EQ(track.KeyAt(0.49f).sprite, "Sprites/A");
    EXPECT_EQ(track.KeyAt(0.5f).sprite, "Sprites/B");
    EXPECT_EQ(track.KeyAt(9).sprite, "Sprites/B");
}

TEST(AnimClip, DurationIsTheAuthoredLengthOrTheLastKeyOrEvent) {
    AnimationClip clip;
    EXPECT_EQ(clip.Duration(), 0);
    clip.tracks.push_back(Track(TrackProperty::Alpha, {Key(0, 0), Key(0.75f, 1)}));
    // The event lies after the last key at 0.75, so it sets the duration until a length is given.
    clip.events.push_back({1.25f, "OnDone", {}});
    EXPECT_FLOAT_EQ(clip.Duration(), 1.25f);
    // An authored length wins even when it is shorter than the keys and events.
    clip.length = 0.5f;
    EXPECT_FLOAT_EQ(clip.Duration(), 0.5f);
}

// ---------------------------------------------------------------- applying a pose

class AnimClipApply : public animtest::AnimWorld {
protected:
    // The base class builds the world first, then root, then child, which needs root as its
    // parent. Keep this order.
    engine::GameObject& root = world.CreateGameObject("Root");
    engine::GameObject& child = world.CreateGameObject("Child", &root);
};

TEST_F(AnimClipApply, TwoChannelKeysLeaveZAndThreeChannelColoursLeaveAlpha) {
    // The z values -3 and 7 show which tracks write z: two channels must leave it alone, three
    // must overwrite it.
    root.transform().localPosition = {5, 5, -3};
    root.transform().localScale = {1, 1, 7};
    auto* renderer = child.AddComponent<engine::SpriteRenderer>();
    renderer->color = {1, 1, 1, 0.25f};
    AnimationClip clip;
    // At 0.5 position is halfway to (2, 4), scale halfway from 1 to 3, and the single rotation
    // value turns about z to 90. The colour track has three channels, so the alpha of 0.25 set
    // above survives.
    clip.tracks = {Track(TrackProperty::Position, {Key(0, 0, 0), Key(1, 2, 4)}, 2),
                   Track(TrackProperty::Scale, {Key(0, 1, 1, 1), Key(1, 3, 3, 3)}, 3),
                   Track(TrackProperty::Rotation, {Key(0, 0), Key(1, 180)}),
                   Track(TrackProperty::Color, {Key(0, 0, 0, 0), Key(1, 1, 0.5f, 0)}, 3, "Child")};
    clip.Apply(root, 0.5f);
    EXPECT_EQ(root.transform().localPosition, (engine::Vec3{1, 2, -3}));
    EXPECT_EQ(root.transform().localScale, (engine::Vec3{2, 2, 2}));
    EXPECT_FLOAT_EQ(root.transform().localEulerAngles.z, 90);
    EXPECT_EQ(renderer->color, (engine::Color{0.5f, 0.25f, 0, 0.25f}));
}

TEST_F(AnimClipApply, AlphaSpriteAndActiveReachAGraphicAndAChild) {
    auto* graphic = child.AddComponent<animtest::Graphic>();
    // Three different colour values, so a track that touches more than alpha would show up.
    graphic->color = {0.2f, 0.4f, 0.6f, 1};
    engine::GameObject& glow = world.CreateGameObject("Glow", &child);
    AnimationClip clip;
    clip.length = 1;
    // At 0.75 alpha has fallen from 1 to 0.25, and both stepped tracks have passed their key at
    // 0.5.
    clip.tracks = {Track(TrackProperty::Alpha, {Key(0, 1), Key(1, 0)}, 1, "Child"),
                   Track(TrackProperty::Sprite, {SpriteKey(0, "Sprites/On"), SpriteKey(0.5f, "Sprites/Off")},
                         1, "Child"),
                   Track(TrackProperty::Active, {Key(0, 1), Key(0.5f, 0)}, 1, "Child/Glow")};
    clip.Apply(root, 0.75f);
    EXPECT_EQ(graphic->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    EXPECT_EQ(graphic->sprite, "Sprites/Off");
    EXPECT_FALSE(glow.ActiveSelf());
    // Going back in time must undo the later keys, including the one that made the object
    // inactive.
    clip.Apply(root, 0.1f);
    EXPECT_TRUE(glow.ActiveSelf()) << "an inactive descendant is still found and woken";
    EXPECT_EQ(graphic->sprite, "Sprites/On");
}

TEST_F(AnimClipApply, MissingObjectsAndGraphicsAreSkippedAndTimesAreClamped) {
    AnimationClip clip;
    clip.length = 1;
    // The first track finds no object and the second finds one with nothing to colour. The
    // position track comes last to show that skipping doesn't end the loop.
    clip.tracks = {Track(TrackProperty::Alpha, {Key(0, 1)}, 1, "Nobody"),
                   Track(TrackProperty::Color, {Key(0, 1, 1, 1, 1)}, 4, "Child"),
                   Track(TrackProperty::Position, {Key(0, 0, 0), Key(1, 10, 0)}, 2)};
    // Past the end the time counts as 1 and before the start as 0, giving x = 10 and x = 0.
    clip.Apply(root, 3);
    EXPECT_FLOAT_EQ(root.transform().localPosition.x, 10);
    clip.Apply(root, -3);
    EXPECT_FLOAT_EQ(root.transform().localPosition.x, 0);
}

TEST_F(AnimClipApply, SpriteTracksSetASpriteRenderersSpriteAndMissingSpritesAreWarnedOnce) {
    auto* renderer = child.AddComponent<engine::SpriteRenderer>();
    AnimationClip clip;
    clip.length = 1;
    clip.tracks = {Track(
        TrackProperty::Sprite,
        {SpriteKey(0, "Sprites/LampOn"), SpriteKey(0.5f, "Sprites/LampOff"), SpriteKey(0.9f, "Sprites/Gone")},
        1, "Child")};
    clip.Apply(root, 0.1f);
    engine::Sprite* on = renderer->sprite.Get();
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on, engine::Sprite::Find("Sprites/LampOn"));
    clip.Apply(root, 0.6f);
    EXPECT_EQ(renderer->sprite.Get(), engine::Sprite::Find("Sprites/LampOff"));
    // Returning to the first key must give back the very same sprite object.
    clip.Apply(root, 0.2f);
    EXPECT_EQ(renderer->sprite.Get(), on);
    EXPECT_TRUE(warnings.empty());
    // At time 1 the key from 0.9 is in force and its sprite doesn't exist. Applying it repeatedly,
    // as a playing clip would, must warn a single time.
    for (int i = 0; i < 3; ++i)
        clip.Apply(root, 1);
    EXPECT_FALSE(renderer->sprite) << "a missing sprite shows nothing";
    EXPECT_EQ(warnings.size(), 1u);
}

// ---------------------------------------------------------------- loading

class AnimClipLoad : public animtest::AnimWorld {};

TEST_F(AnimClipLoad, ReadsTracksKeysAndEventsInTimeOrder) {
    AnimationClip* clip = AnimationClip::LoadNamed("Anim/DoorOpen");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "DoorOpen") << "named after its path";
    EXPECT_FLOAT_EQ(clip->Duration(), 1);
    EXPECT_FALSE(clip->loop);
    // Asserted because the third track is indexed next.
    ASSERT_EQ(clip->tracks.size(), 3u);
    EXPECT_EQ(clip->tracks[2].path, "Leaf");
    EXPECT_EQ(clip->tracks[2].property, TrackProperty::Scale);
    EXPECT_EQ(clip->tracks[2].channels, 2);
    ASSERT_EQ(clip->events.size(), 2u);
    EXPECT_EQ(clip->events[0].function, "OnHalf");
    EXPECT_EQ(clip->events[0].argument, engine::Variant("half"));
    EXPECT_EQ(clip->events[1].function, "OnDone");
    // An event without an argument carries an empty variant, not an empty string.
    EXPECT_TRUE(clip->events[1].argument.IsNone());

    AnimationClip* blink = AnimationClip::LoadNamed("Anim/Blink");
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->Name(), "BlinkLoop") << "an authored name wins";
    // The variant is compared with its type: a whole number in the file is read as a 32-bit
    // integer.
    EXPECT_EQ(blink->events[0].argument, engine::Variant(std::int32_t{3}));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AnimClipLoad, ReadsAControllerWithItsDefaultStatesAndClips) {
    auto* controller = engine::Resources::Load<engine::AnimatorController>("Anim/Door");
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->layers.size(), 2u);
    const auto& base = controller->layers[0];
    EXPECT_EQ(base.name, "Base");
    // The default state is kept as an index into the layer's states, though files give it by name.
    EXPECT_EQ(base.states[static_cast<std::size_t>(base.defaultState)].name, "Closed");
    EXPECT_EQ(base.states[0].clip->Name(), "DoorOpen");
    EXPECT_EQ(controller->layers[1].defaultState, 0) << "no default named: the first state";
    EXPECT_FALSE(controller->layers[1].states[0].clip) << "a state without a clip";
}

// A broken fixture file and a piece of the message it must cause. The file's name also becomes the
// test's name.
struct BadFile {
    const char* file;
    const char* message;
};

// The world fixture is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second test base.
class AnimBadFile : public animtest::AnimWorld, public ::testing::WithParamInterface<BadFile> {};

TEST_P(AnimBadFile, IsRefusedWithOneErrorNamingTheFileAndThePlace) {
    const auto& c = GetParam();
    const std::string path = std::string("Bad/") + c.file;
    EXPECT_EQ(engine::Resources::LoadAsset(path), nullptr);
    // Loading stops at one message instead of piling up errors that follow from the first.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(c.message), std::string::npos) << warnings[0];
}

// The last argument names each test after its file, so file names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Anim, AnimBadFile,
    ::testing::Values(BadFile{"UnknownProperty", "track 0: unknown property 'colour'"},
                      BadFile{"KeysOutOfOrder", "track 0: key 1: keys must be in time order"},
                      BadFile{"MixedChannels", "key 1: every key of a track needs as many values"},
                      BadFile{"ActiveNotBool", "key 0: expected true or false"},
                      BadFile{"NoKeys", "needs \"keys\""},
                      BadFile{"NegativeTime", "the time must be 0 or more"},
                      BadFile{"UnknownTrackMember", "unknown member 'easing'"},
                      BadFile{"EventWithoutFunction", "event 0: needs a \"function\""},
                      BadFile{"EventArrayArgument", "the argument must be a bool, a number or a string"},
                      BadFile{"MissingDefault", "the default state 'Shut' is not one of its states"},
                      BadFile{"DuplicateState", "two states are named 'Open'"},
                      BadFile{"MissingClip", "references missing animation clip 'Anim/Nowhere'"},
                      BadFile{"NoStates", "needs \"states\""}),
    [](const auto& p) { return std::string(p.param.file); });

} // namespace
