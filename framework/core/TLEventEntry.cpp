/*
 * Fills a registration and clears its handler; after Destory, Execute does nothing until Init sets
 * another.
 */
#include "framework/core/TLEventEntry.h"

#include <utility>

void TLEventEntry::Init(std::string Tag, TLOwner Target, TLEventHandler Handler) {
    tag = std::move(Tag);
    target = Target;
    func = std::move(Handler);
    isDirty = false;
}

void TLEventEntry::Destory() {
    func = nullptr;
    isDirty = false;
}
