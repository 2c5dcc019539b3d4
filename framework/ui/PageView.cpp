/*
 * Registers PageView by name, exposing no fields or methods.
 */
#include "framework/ui/PageView.h"

#include "engine/resources/TypeBuilder.h"

void PageView::Register() {
    engine::TypeBuilder<PageView>("PageView");
}
