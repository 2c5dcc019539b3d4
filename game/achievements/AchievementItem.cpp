/*
 * Switches a cell between its picture and its placeholder, hiding one as it shows the other; the
 * path alone decides which. The achievement screens pass an empty path for a locked achievement.
 */
#include "game/achievements/AchievementItem.h"

#include "game/achievements/AchievementPicture.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

bool AchievementItem::SetAchievementImage(const std::string& path) {
    engine::Image* image = m_Img.Get();
    if (path.empty()) {
        if (image) {
            // Dropping the sprite as well as hiding the object keeps a reused cell from holding on
            // to its former picture.
            image->sprite.Reset();
            image->gameObject().SetActive(false);
        }
        Show(m_None.Get(), true);
        return false;
    }
    if (image) {
        image->gameObject().SetActive(true);
        image->sprite = engine::Ref<engine::Sprite>(AchievementPicture::Find(path));
        image->SetVerticesDirty();
    }
    Show(m_None.Get(), false);
    return true;
}

void AchievementItem::Register() {
    engine::TypeBuilder<AchievementItem>("AchievementItem")
        .Field("m_Img", &AchievementItem::m_Img)
        .Field("m_None", &AchievementItem::m_None);
}
