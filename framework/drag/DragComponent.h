#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IDrag;

// Starts drags from the IDrag source on the same object.
class DragComponent : public engine::Component {
public:
    // Finds the source.
    void Start() override;
    // Asks the source for a new drag and makes it the drag manager's drag in progress.
    virtual void startDrag();

    IDrag* Source() const;

    static void Register();

protected:
    // The component that implements IDrag; a handle, so that its removal is noticed.
    engine::Ref<engine::Component> m_IDrag;
};
