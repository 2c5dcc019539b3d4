#pragma once

#include "game/panels/SetUpPanel.h"

#include "framework/core/TLEventEntry.h"
#include "framework/ui/TLUICtrlTemplate.h"

#include <cstdint>
#include <string>

// The settings panel, opened from the HUD's menu button. A changed volume is saved when the
// panel is hidden or destroyed, not while the slider moves.
class SetUpPanelCtrl : public TLUICtrlTemplate<SetUpPanel> {
public:
    static constexpr const char* TitleScene = "Welcome";

    using TLUICtrlTemplate::TLUICtrlTemplate;

    void onClickRate() {}
    void onClickAnswer();
    void onClickHelp();
    void onClickHome();
    void onClickReplay();
    // Turns the long-press outlines on or off for this install.
    void onClickReveal();
    void onSoundValueChanged(float num);
    void updateUserData();

    bool SoundDirty() const { return m_soundDirty; }
    std::int32_t Volume() const { return m_volume; }

protected:
    void created() override;
    void showed() override;
    void hided() override;
    void destoryed() override;

private:
    void showRevealMark();
    void onAnswerVideo(const std::string& tag, TLEventArgs args);

    bool m_soundDirty = false;
    std::int32_t m_volume = 0;
};
