#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "life/headless/HeadlessWindows.h"
#include "life/managers/MusicData.h"
#include "life/windows/Scenes.h"

namespace life {

/// Stands in for the screens and the sound library, so that tests and tools can live a whole life with neither.
class HeadlessGame : public Scenes, private SoundOutput {
public:
    HeadlessGame();
    ~HeadlessGame() override;

    /// Opens the slot, confirms a name if its life has none, and enters play.
    void play(int slot);
    /// Builds the play scene alone: a new window layer and a new UI selection.
    void enterPlayScene();
    /// The window layer of the latest stay in play.
    HeadlessWindows& layer() { return *layer_; }
    bool isInPlay() const { return inPlay_; }

    void onBackHome() override;
    void showNotice(std::shared_ptr<TapBox> box) override { noticed.emit(box->text); }
    void showConsentDialog() override { ++consentDialogs; }
    void showLoginWindow() override { ++loginWindows; }
    void showEventBrowser() override {}

    /// What the player would have read and heard.
    runtime::Signal<const std::string&> toasted;
    runtime::Signal<const std::string&> noticed;
    runtime::Signal<std::string_view> cuePlayed;
    int consentDialogs = 0;
    int loginWindows = 0;

private:
    void playEffect(std::string_view cue) override { cuePlayed.emit(cue); }
    void playBackground(std::string_view cue) override { cuePlayed.emit(cue); }
    void stopEffects() override {}
    void stopAll() override {}

    std::shared_ptr<HeadlessWindows> layer_ = std::make_shared<HeadlessWindows>();
    bool inPlay_ = false;
};

}  // namespace life
