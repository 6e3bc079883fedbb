#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/RunScope.h"
#include "runtime/display/Clip.h"

namespace runtime {
class TextField;
}

namespace framework {

/// A button binding: it reports taps by instance name and gives the buttons their feedback. It listens until what it
/// binds leaves the stage, or until it is released or destroyed.
class MouseEffectUtils {
public:
    using ClickHandler = std::function<void(std::string_view name)>;
    using HoverHandler = std::function<void(const runtime::PointerEvent&)>;

    /// What every binding shares.
    struct Settings {
        static constexpr int kGrow = 1;
        /// Also shifts the button up and left, and makes its whole box answer to taps.
        static constexpr int kGrowAndShift = 2;

        int buttonMoveEffectType = kGrow;
        /// Whether a tap marks the button as selected.
        bool isOldBtnOpen = true;
        /// Whether kGrowAndShift draws the hit rectangles.
        bool isDrawRect = true;
        /// Library names of the sounds of every tap and hover; empty for none.
        std::string buttonClickSound;
        std::string buttonOverSound;
    };
    static Settings& settings() { return runtime::runLong<Settings>(); }
    /// A binding for code that has no view to own one.
    static MouseEffectUtils& instance() { return runtime::runLong<MouseEffectUtils>(); }

    MouseEffectUtils() = default;
    MouseEffectUtils(const MouseEffectUtils&) = delete;
    MouseEffectUtils& operator=(const MouseEffectUtils&) = delete;

    /// Binds every clip child of the group as a button. A null group binds nothing.
    void btnInit(runtime::Sprite* group, ClickHandler onClick, HoverHandler onOver = {});
    /// Binds one clip as a button and stops its timeline.
    void addButton(runtime::Clip& clip, ClickHandler onClick, HoverHandler onOver);
    /// Binds one clip as a button and lets it play on.
    void addButtonClick(runtime::Clip& clip, ClickHandler onClick, HoverHandler onOver = {});
    /// Binds a sprite as a tap area. A tap counts only when it ends at the height where it began.
    void addSpriteButtonClick(runtime::Sprite& sprite, ClickHandler onClick);
    /// Stops all listening for good.
    void release();
    bool isBound() const { return !listeners_.empty(); }

    /// Marks the clip as a tap would, without calling anything.
    void setIngBtn(runtime::Clip& clip);
    /// Swells the button and lets it settle again.
    void scaleClip(runtime::DisplayObject& button) const;
    /// Labels a button of the bound group, or hides it when there is no text. Returns its field "txt".
    runtime::TextField& setButtonName(std::string_view childName, std::optional<std::string_view> text = {}) const;

    /// Greys the clip out and switches its taps off.
    static void disable(runtime::Sprite& clip);
    /// Fades the object and switches its taps off.
    static void onAlpha(runtime::DisplayObject& object, double alpha = 0.3, double seconds = 0.3);
    /// Undoes disable(). (`using` is a keyword.)
    static void using_(runtime::Sprite& clip);
    /// "onM3" gives "onM".
    static std::string getBtnName(std::string_view name);
    /// "onM3" gives 3.
    static int getBtnID(std::string_view name);

    /// Seconds that the hover tweens take.
    double btnOverTime = 0.5;
    /// A hovered button comes to the top of its group.
    bool toTop = false;
    /// Hover and selection show frame 2.
    bool buttonEffect = true;
    /// Hover moves the button. When it is off at binding time, hover is not followed at all.
    bool buttonMoveEffect = true;
    /// Whether the shared tap sound may play.
    bool buttonSound = true;
    /// Sound files, by button name, that play in place of the shared tap sound.
    std::map<std::string, std::string> buttonNameNoSoundList;

    /// The button tapped last, and its name.
    std::weak_ptr<runtime::Clip> ingBtn;
    std::string click_btn_name;
    /// The button marked as selected.
    std::weak_ptr<runtime::Clip> oldBtn;

private:
    void listen(runtime::Sprite& bound, ClickHandler onClick, HoverHandler onOver);
    void releaseWith(runtime::Sprite& bound);
    void onTap(runtime::DisplayObject& target);
    void playTapSound(const std::string& name) const;
    void onHover(const runtime::PointerEvent& event);
    void showHover(runtime::Clip& button);
    void endHover(runtime::Clip& button);
    void report(std::string name) const;

    std::weak_ptr<runtime::Sprite> myClip;
    ClickHandler clickBack;
    HoverHandler mouseOverBack;
    /// The stage y of the last press on a tap area.
    int mouseY = 0;
    /// Where each hovered button rests; by object, since buttons may share a name.
    std::map<std::weak_ptr<void>, runtime::Point, std::owner_less<>> buttonDictionary;
    std::vector<runtime::Connection> listeners_;
};

}  // namespace framework
