#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/commands/AdEvents.h"
#include "life/headless/HeadlessGame.h"
#include "life/state/GameData.h"
#include "life/state/SlotTable.h"
#include "life/state/SystemData.h"
#include "life/state/UserData.h"
#include "runtime/core/Random.h"
#include "tests/life/support/TestWorkbook.h"
#include "tests/support/RunTest.h"

namespace support {

/// A new life in play, on a small workbook and with no display. What the rules open stays on a stack of windows for
/// the test to read and answer; toasts, notices and sound cues are recorded.
///
/// The event manager lists the event rows when it is first used, so write them before the first month or activity.
class LifeTest : public RunTest {
protected:
    using Texts = std::vector<std::string>;

    LifeTest() {
        game.toasted.connect([this](const std::string& text) { toasts.push_back(text); }).detach();
        game.noticed.connect([this](const std::string& text) { notices.push_back(text); }).detach();
        game.cuePlayed.connect([this](std::string_view cue) { cues.emplace_back(cue); }).detach();
        life::SlotTable::openStore();
        life::GameData::allUserLocalData().open(1);
        game.enterPlayScene();
    }

    static life::GameData& player() { return life::gameData(); }
    static double value(int attribute) { return player().getSXValue(attribute); }
    static void set(int attribute, double value) { player().setSXValue(attribute, value); }
    static void setDate(int age, int month = 1) {
        set(life::Attr::Age, age);
        player().year = age;
        player().month = month;
    }
    /// From now on every draw gives this real.
    static void fixDraws(double draw) {
        runtime::Random::instance().setSource([draw] { return draw; });
    }

    const std::vector<std::shared_ptr<life::Window>>& openWindows() { return game.layer().stack(); }
    /// The window on top, which must be of this kind.
    template <class Kind>
    std::shared_ptr<Kind> top() {
        if (auto window = game.layer().top<Kind>()) return window;
        throw std::logic_error("another kind of window is on top; open are " + testing::PrintToString(shown()));
    }
    std::shared_ptr<life::YesNoDialog> dialog() { return top<life::YesNoDialog>(); }

    /// The open windows, bottom to top: a tap box's text, "title|body" of a titled box or dialog, a list's title.
    Texts shown() {
        Texts texts;
        for (const auto& window : openWindows()) texts.push_back(describe(*window));
        return texts;
    }
    /// The same of the top window alone; empty when none is open.
    std::string topText() { return openWindows().empty() ? "" : describe(*openWindows().back()); }
    bool isShown(const std::string& part) {
        const Texts texts = shown();
        return std::any_of(texts.begin(), texts.end(), [&](const auto& text) { return text.find(part) != text.npos; });
    }

    /// Closes the top window as the player would.
    void closeTop() {
        if (const auto box = game.layer().top<life::TapBox>()) return box->onClick();
        top<life::Window>()->onExit();
    }
    /// Closes boxes until something else is on top.
    void closeBoxes() {
        while (game.layer().top<life::TapBox>() || game.layer().top<life::TitledBox>()) closeTop();
    }
    /// Forgets every window, toast, notice and cue so far, running none of their callbacks.
    void clearScreen() {
        game.layer().closeAllWindows();
        life::systemData().clickInfoWinBackFun = nullptr;
        toasts.clear();
        notices.clear();
        cues.clear();
    }

    /// The native side reports a rewarded video as watched.
    static void finishVideo() { framework::EventCore::sendEvent(bridge::AdEvents::AD_VIDEO_COMPLETED); }
    static void passSeconds(int seconds) {
        while (seconds-- > 0) framework::EventCore::sendEvent(framework::EventCore::TIME_EVENT);
    }

    TestWorkbook workbook;
    life::HeadlessGame game;
    Texts toasts;
    Texts notices;
    Texts cues;

private:
    static std::string describe(const life::Window& window) {
        if (const auto* box = dynamic_cast<const life::TapBox*>(&window)) return box->text;
        if (const auto* box = dynamic_cast<const life::TitledBox*>(&window)) {
            return box->myData.txt1 + "|" + box->myData.txt2;
        }
        if (const auto* asked = dynamic_cast<const life::YesNoDialog*>(&window)) {
            return asked->myYesNoData->txt1 + "|" + asked->myYesNoData->txt2;
        }
        if (const auto* list = dynamic_cast<const life::ListWindow*>(&window)) return list->title;
        return "(window)";
    }
};

}  // namespace support
