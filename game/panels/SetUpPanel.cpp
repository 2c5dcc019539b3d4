/*
 * Gives the registry the settings view's references, each under a string name, with
 * GameUIChildView as the base. The strings are separate from the C++ members, so renaming a member
 * does not rename its registered field.
 */
#include "game/panels/SetUpPanel.h"

#include "engine/resources/TypeBuilder.h"

void SetUpPanel::Register() {
    engine::TypeBuilder<SetUpPanel>("SetUpPanel", "GameUIChildView")
        .Field("Box", &SetUpPanel::Box)
        .Field("RateBtn", &SetUpPanel::RateBtn)
        .Field("SoundToggle", &SetUpPanel::SoundToggle)
        .Field("SoundSlider", &SetUpPanel::SoundSlider)
        .Field("ReplayBtn", &SetUpPanel::ReplayBtn)
        .Field("HomeBtn", &SetUpPanel::HomeBtn)
        .Field("HelpBtn", &SetUpPanel::HelpBtn)
        .Field("AnswerBtn", &SetUpPanel::AnswerBtn)
        .Field("RevealBtn", &SetUpPanel::RevealBtn)
        .Field("RevealMark", &SetUpPanel::RevealMark);
}
