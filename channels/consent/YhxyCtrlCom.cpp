/*
 * Switches an object between two document pages, or hides it whole.
 */
#include "channels/consent/YhxyCtrlCom.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"

void YhxyCtrlCom::ShowYhxy(bool isYhxy) {
    // The pages sit on a switched-off object after HideFunc, so the object itself has to be active
    // for either to be seen.
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
    if (yhyx_root) yhyx_root->SetActive(isYhxy);
    if (yszc_root) yszc_root->SetActive(!isYhxy);
}

void YhxyCtrlCom::HideFunc() {
    // The pages keep their own states; ShowYhxy sets both again at the next opening.
    gameObject().SetActive(false);
}

void YhxyCtrlCom::Register() {
    engine::TypeBuilder<YhxyCtrlCom>("YhxyCtrlCom")
        .Field("yhyx_root", &YhxyCtrlCom::yhyx_root)
        .Field("yszc_root", &YhxyCtrlCom::yszc_root)
        .Method("ShowYhxy", &YhxyCtrlCom::ShowYhxy)
        .Method("HideFunc", &YhxyCtrlCom::HideFunc);
}
