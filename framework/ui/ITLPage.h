#pragma once

// Something that shows one of several pages by index; the page dots drive it.
class ITLPage {
public:
    virtual ~ITLPage() = default;
    virtual void ShowPage(int index) = 0;
};
