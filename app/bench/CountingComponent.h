#pragma once

namespace engine {
class Component;
class GameObject;
} // namespace engine

namespace bench {

// Adds a component whose Update counts. Its class is defined in another file, out of the
// benchmarks' sight (see PlainTicker), so a call through Component::Update stays a virtual call.
engine::Component& AddCountingComponent(engine::GameObject& object);

} // namespace bench
