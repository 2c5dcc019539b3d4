/*
 * Adds to an object a component whose Update only raises a private count, and returns it as its
 * base class.
 */
#include "app/bench/CountingComponent.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace bench {

namespace {

class CountingComponent : public engine::Component {
public:
    void Update() override { ++count_; }

private:
    int count_ = 0;
};

} // namespace

engine::Component& AddCountingComponent(engine::GameObject& object) {
    return *object.AddComponent<CountingComponent>();
}

} // namespace bench
