/*
 * Holds ComponentCast to the answers of dynamic_cast, pointer for pointer, over small class
 * hierarchies. Each question is asked more than once, because an answer worked out the first time
 * is remembered and the remembered one has to be right too. The hard case is an object in the
 * middle of its destruction, which answers as a lesser class and must not spoil later answers for
 * whole objects. The last test goes through GameObject's lookups by class and interface.
 */
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::ComponentCast;

// A small hierarchy with what makes casts hard: a second base (non-zero offset) and an interface
// reached through a virtual base, as the pointer-event handlers are.
struct Handler {
    virtual ~Handler() = default;
    int handlerMark = 7;
};
struct ClickHandler : virtual Handler {};
struct DragHandler : virtual Handler {};

class Plain : public Component {};
class Base : public Component {
public:
    int baseMark = 1;
};
// Both handler bases inherit Handler virtually, so a Derived holds a single Handler and the cast
// to it is not ambiguous.
class Derived : public Base, public ClickHandler, public DragHandler {
public:
    int derivedMark = 2;
};
class Other : public Component {};

// Asks about itself from its destructor, where it answers as the class being destroyed.
class AsksWhileDying;
// Where dying objects write their answers; null turns the recording off. It points to a test's
// local vector, so the test clears it before that vector goes.
std::vector<std::string>* g_dyingAnswers = nullptr;
class DyingBase : public Component, public ClickHandler {
public:
    // By the time this body runs, the AsksWhileDying part is already gone and the dynamic type is
    // DyingBase. A cast to AsksWhileDying must therefore give null, although the object began as
    // one.
    ~DyingBase() override {
        if (!g_dyingAnswers) return;
        Component* self = this;
        g_dyingAnswers->push_back(ComponentCast<Handler>(self) == dynamic_cast<Handler*>(self) ? "same"
                                                                                               : "differs");
        g_dyingAnswers->push_back(ComponentCast<AsksWhileDying>(self) ? "still derived" : "base only");
    }
};
class AsksWhileDying : public DyingBase, public DragHandler {};

// Compares addresses, not just success, so a cast that finds the right base at the wrong offset
// fails as well.
template <class T> void ExpectSameAsDynamicCast(Component* c, const char* what) {
    // Twice: the first answer is worked out, the second remembered.
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(ComponentCast<T>(c), dynamic_cast<T*>(c)) << what << " pass " << pass;
}

TEST(ComponentCastTest, AnswersAsDynamicCastForEveryKindOfConversion) {
    Plain plain;
    Base base;
    Derived derived;
    Other other;
    ExpectSameAsDynamicCast<Plain>(&plain, "exact type");
    ExpectSameAsDynamicCast<Base>(&derived, "down to a base");
    ExpectSameAsDynamicCast<Derived>(&derived, "down to the whole object");
    // The same target as the line before, asked of another dynamic type: a remembered answer must
    // depend on both.
    ExpectSameAsDynamicCast<Derived>(&base, "a base is not the derived class");
    ExpectSameAsDynamicCast<Other>(&plain, "unrelated");
    ExpectSameAsDynamicCast<ClickHandler>(&derived, "across to a second base");
    ExpectSameAsDynamicCast<Handler>(&derived, "across to a virtual base");
    ExpectSameAsDynamicCast<Handler>(&plain, "no such interface");
    EXPECT_EQ(ComponentCast<Base>(static_cast<Component*>(nullptr)), nullptr);
    const Component* constDerived = &derived;
    EXPECT_EQ(ComponentCast<Derived>(constDerived), &derived);
    EXPECT_EQ(ComponentCast<Handler>(&derived)->handlerMark, 7);
}

TEST(ComponentCastTest, AComponentBeingDestroyedAnswersAsItsClassAndLeavesWholeObjectsRight) {
    std::vector<std::string> answers;
    g_dyingAnswers = &answers;
    { AsksWhileDying dying; }
    // The same pair again, now that a partly destroyed object's answer has been remembered.
    { AsksWhileDying dying; }
    // Recording ends here, so the objects below leave no answers when they are destroyed.
    g_dyingAnswers = nullptr;
    EXPECT_EQ(answers, (std::vector<std::string>{"same", "base only", "same", "base only"}));

    AsksWhileDying whole;
    DyingBase base;
    Component* c = &whole;
    // The dying objects have just been told "not an AsksWhileDying"; a whole one must still get
    // its own pointer.
    EXPECT_EQ(ComponentCast<AsksWhileDying>(c), &whole);
    EXPECT_EQ(ComponentCast<Handler>(c), dynamic_cast<Handler*>(c));
    // A virtual base can sit at another offset in a complete DyingBase than in one that is part of
    // AsksWhileDying, so an offset learned from the dying objects may not fit here.
    EXPECT_EQ(ComponentCast<Handler>(static_cast<Component*>(&base)),
              dynamic_cast<Handler*>(static_cast<Component*>(&base)));
}

TEST(ComponentCastTest, GameObjectLookupsFindComponentsByBaseAndInterface) {
    engine::GameObject object("Cast");
    auto* base = object.AddComponent<Base>();
    auto* derived = object.AddComponent<Derived>();
    // Derived is a Base too, so both components match; the one added first is returned, and
    // GetComponents below lists them in the order they were added.
    EXPECT_EQ(object.GetComponent<Base>(), base);
    EXPECT_EQ(object.GetComponent<Derived>(), derived);
    EXPECT_EQ(object.GetComponent<ClickHandler>(), static_cast<ClickHandler*>(derived));
    EXPECT_EQ(object.GetComponent<Other>(), nullptr);
    std::vector<Base*> bases;
    object.GetComponents(bases);
    EXPECT_EQ(bases, (std::vector<Base*>{base, derived}));
}

} // namespace
