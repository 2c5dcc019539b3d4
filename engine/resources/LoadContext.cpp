/*
 * Tracks the place being read, so that an error can name it, and queues the references that have
 * to wait until the objects exist.
 */
#include "engine/resources/LoadContext.h"

#include "engine/core/GameObject.h"

namespace engine {

std::string LoadContext::Where() const {
    std::string where = file_;
    if (!objectPath.empty()) where += ": object '" + objectPath + "'";
    if (!component.empty()) where += ": component '" + component + "'";
    if (!field.empty()) where += ": field '" + field + "'";
    return where;
}

void LoadContext::Fail(const std::string& message) const { throw ContentError{Where() + ": " + message}; }

// Roots may share a name, so one that lacks the rest of the path does not end the search: for
// "Canvas/Panel", the first root named Canvas whose FindChild finds Panel wins.
GameObject& LoadContext::ResolveObject(const std::string& path) const {
    if (roots_) {
        const std::size_t slash = path.find('/');
        const std::string_view rootName = std::string_view(path).substr(0, slash);
        for (const auto& root : *roots_) {
            if (root->Name() != rootName) continue;
            if (slash == std::string::npos) return *root;
            if (GameObject* found = root->FindChild(std::string_view(path).substr(slash + 1))) return *found;
        }
    }
    Fail("references missing object '" + path + "'");
}

void LoadContext::Defer(std::function<void()> fixup) {
    deferred_.push_back({objectPath, component, field, std::move(fixup)});
}

void LoadContext::RunDeferred() {
    // Fixups run in the order they were queued and must not queue more, which could reallocate the
    // list under this loop.
    for (Deferred& d : deferred_) {
        objectPath = d.objectPath;
        component = d.component;
        field = d.field;
        d.fixup();
    }
    deferred_.clear();
    objectPath.clear();
    component.clear();
    field.clear();
}

} // namespace engine
