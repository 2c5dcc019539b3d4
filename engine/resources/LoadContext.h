#pragma once

#include "engine/resources/TypeRegistry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// State of one file being turned into objects: where we are (for messages), the roots being
// built (for references by path) and the references to resolve once every object exists.
class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    const std::string& File() const { return file_; }
    std::string objectPath;
    std::string component;
    std::string field;

    // "file: object 'a/b': component 'C': field 'f': message"
    std::string Where() const;
    [[noreturn]] void Fail(const std::string& message) const;

    void SetRoots(const std::vector<std::unique_ptr<GameObject>>* roots) { roots_ = roots; }
    // An object of this file by path from its roots; throws when there is none.
    GameObject& ResolveObject(const std::string& path) const;

    // Runs `fixup` after the whole file is built, with the place it was asked from restored.
    void Defer(std::function<void()> fixup);
    void RunDeferred();

private:
    std::string file_;
    const std::vector<std::unique_ptr<GameObject>>* roots_ = nullptr;
    struct Deferred {
        std::string objectPath, component, field;
        std::function<void()> fixup;
    };
    std::vector<Deferred> deferred_;
};

} // namespace engine
