/*
 * Turns taps and hovers on sprites into feedback and calls to the owner's handlers. The binding
 * methods prepare the clips and collect their signal connections in listeners_, which release()
 * drops when a bound sprite leaves the stage. A tap on a button runs through onTap(), which marks
 * it, plays a sound and then reports its name; a tap area goes straight to report(). Hovers run
 * through onHover() to a pair of tweens that share buttonDictionary. One object holds one click
 * handler, so binding again replaces it for everything already bound.
 */
#include "framework/buttons/MouseEffectUtils.h"

#include "framework/helpers/StringTool.h"
#include "framework/settings/Switches.h"
#include "framework/sound/MusicPlay.h"
#include "framework/tween/TweenManage.h"
#include "framework/views/Children.h"
#include "framework/widgets/ButtonClip.h"
#include "runtime/core/Numbers.h"

namespace framework {
namespace {

using runtime::Clip;
using runtime::PointerEvent;

constexpr int kRestFrame = 1;
constexpr int kLitFrame = 2;
constexpr double kHoverScale = 1.04;
constexpr double kHoverShift = 3;

bool hoverBrightens() { return Switches::instance().author == Switches::kBrighteningAuthor; }

void tweenBrightness(Clip& button, double level) {
    TweenManage::instance().to(button, 1, {.colorMatrixFilter = runtime::ColorMatrixTween{.brightness = level}});
}

/// Makes a tap anywhere on the clip a tap on the clip itself.
void makeWhole(Clip& clip) {
    clip.gotoAndStop(kRestFrame);
    clip.setMouseChildren(false);
}

}  // namespace

void MouseEffectUtils::btnInit(runtime::Sprite* group, ClickHandler onClick, HoverHandler onOver) {
    if (!group) return;
    // The group itself takes no taps, so the target of a tap is one of its buttons, and one
    // listener on the group serves them all.
    group->setMouseEnabled(false);
    const bool fillsBoxes = settings().buttonMoveEffectType == Settings::kGrowAndShift && settings().isDrawRect;
    for (const auto& child : group->children()) {
        auto* button = dynamic_cast<Clip*>(child.get());
        if (!button) continue;
        makeWhole(*button);
        if (fillsBoxes) button->graphics().fillRect(button->localBounds(), 0x000000, 0);
    }
    listen(*group, std::move(onClick), std::move(onOver));
}

void MouseEffectUtils::addButton(Clip& clip, ClickHandler onClick, HoverHandler onOver) {
    clip.stop();
    addButtonClick(clip, std::move(onClick), std::move(onOver));
}

void MouseEffectUtils::addButtonClick(Clip& clip, ClickHandler onClick, HoverHandler onOver) {
    clip.setMouseChildren(false);
    listen(clip, std::move(onClick), std::move(onOver));
}

// Does not go through listen(), so a tap here gives the name alone: no sound, no selection, no
// hover and no hand cursor, and myClip is left as it was.
void MouseEffectUtils::addSpriteButtonClick(runtime::Sprite& sprite, ClickHandler onClick) {
    for (const auto& child : sprite.children()) {
        auto* clip = dynamic_cast<Clip*>(child.get());
        if (clip && clip->name() != "btn") makeWhole(*clip);
    }
    clickBack = std::move(onClick);
    listeners_.push_back(
        sprite.pressed.connect([this](const PointerEvent& event) { mouseY = runtime::toInt(event.position.y); }));
    listeners_.push_back(sprite.tapped.connect([this](const PointerEvent& event) {
        // Both heights are compared as whole numbers: a press at 200 that ends at 215 reports
        // nothing.
        if (runtime::toInt(event.position.y) == mouseY) report(event.target->name());
    }));
    releaseWith(sprite);
}

void MouseEffectUtils::listen(runtime::Sprite& bound, ClickHandler onClick, HoverHandler onOver) {
    myClip = share(bound);
    clickBack = std::move(onClick);
    mouseOverBack = std::move(onOver);
    bound.setHandCursor(true);
    // The handlers capture this object by plain pointer, so their connections belong in
    // listeners_, which ends with it. The target may be a child of the bound sprite, as it is
    // after btnInit().
    listeners_.push_back(bound.tapped.connect([this](const PointerEvent& event) { onTap(*event.target); }));
    if (buttonMoveEffect) {
        const auto hover = [this](const PointerEvent& event) { onHover(event); };
        listeners_.push_back(bound.pointerOver.connect(hover));
        listeners_.push_back(bound.pointerOut.connect(hover));
    }
    releaseWith(bound);
}

void MouseEffectUtils::releaseWith(runtime::Sprite& bound) {
    listeners_.push_back(bound.removedFromStage.connect([this] { release(); }));
}

void MouseEffectUtils::release() {
    listeners_.clear();
    buttonDictionary.clear();
}

void MouseEffectUtils::onTap(runtime::DisplayObject& target) {
    if (!clickBack) return;
    click_btn_name = target.name();
    if (auto* button = dynamic_cast<Clip*>(&target)) setIngBtn(*button);
    playTapSound(click_btn_name);
    // Stays last: the handler may destroy this object, so no member may be touched afterwards.
    report(click_btn_name);
}

// The name and the handler are copies: the handler may destroy this binding and the button.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void MouseEffectUtils::report(std::string name) const {
    if (const auto handler = clickBack) handler(name);
}

void MouseEffectUtils::setIngBtn(Clip& clip) {
    ingBtn = share(clip);
    if (!buttonEffect || !settings().isOldBtnOpen) return;
    // Resetting the old button first matters when the same one is tapped twice: it goes to frame
    // 1, then to frame 2, and stays lit. The other order would leave it unlit.
    if (const auto previous = oldBtn.lock()) previous->gotoAndStop(kRestFrame);
    clip.gotoAndStop(kLitFrame);
    oldBtn = ingBtn;
}

void MouseEffectUtils::playTapSound(const std::string& name) const {
    // A sound listed for this name plays even when buttonSound is off, and it takes the place of
    // the shared one.
    if (const auto own = buttonNameNoSoundList.find(name); own != buttonNameNoSoundList.end()) {
        MusicPlay::instance().addEffectFlowName(own->second);
    } else if (buttonSound && !settings().buttonClickSound.empty()) {
        MusicPlay::instance().addEffect(settings().buttonClickSound);
    }
}

void MouseEffectUtils::onHover(const PointerEvent& event) {
    const bool isOver = event.type == PointerEvent::Type::Over;
    if (auto* button = dynamic_cast<Clip*>(event.target)) {
        if (isOver) {
            showHover(*button);
        } else {
            endHover(*button);
        }
    }
    if (isOver && !settings().buttonOverSound.empty()) MusicPlay::instance().addEffect(settings().buttonOverSound);
    if (const auto handler = mouseOverBack) handler(event);
}

// The hover tweens run beside the button's others, or leaving a button would stop it halfway through greying out.
void MouseEffectUtils::showHover(Clip& button) {
    // Brightening replaces the other hover effects: no scaling, no frame 2, no move to the top.
    // endHover() takes the same branch to bring the level back to 1.
    if (hoverBrightens()) return tweenBrightness(button, 2);
    if (buttonMoveEffect) {
        // Only the first hover records a position. A button resting at x 100 is raised to 97;
        // hovered again at 98 on its way back, it still aims at 97, where a fresh reading would
        // give 95 and let the button creep away.
        const runtime::Point rest = buttonDictionary.try_emplace(share(button), button.position()).first->second;
        runtime::TweenOptions raised{.scaleX = kHoverScale, .scaleY = kHoverScale, .ease = runtime::ease::backOut};
        if (settings().buttonMoveEffectType == Settings::kGrowAndShift) {
            raised.x = runtime::toInt(rest.x - kHoverShift);
            raised.y = runtime::toInt(rest.y - kHoverShift);
        }
        TweenManage::instance().to(button, btnOverTime, raised);
    }
    if (buttonEffect) button.gotoAndStop(kLitFrame);
    if (toTop && button.parent()) button.parent()->addChild(share(button));
}

void MouseEffectUtils::endHover(Clip& button) {
    if (hoverBrightens()) return tweenBrightness(button, 1);
    // Without a recorded position there is no raise to undo. The entry is kept for later hovers
    // until release() clears it.
    if (const auto rest = buttonDictionary.find(share(button)); buttonMoveEffect && rest != buttonDictionary.end()) {
        runtime::TweenOptions resting{.scaleX = 1, .scaleY = 1};
        if (settings().buttonMoveEffectType == Settings::kGrowAndShift) {
            resting.x = runtime::toInt(rest->second.x);
            resting.y = runtime::toInt(rest->second.y);
        }
        TweenManage::instance().to(button, btnOverTime, resting);
    }
    // The selected button keeps its lit frame when the pointer leaves it.
    if (buttonEffect && oldBtn.lock().get() != &button) button.gotoAndStop(kRestFrame);
}

void MouseEffectUtils::scaleClip(runtime::DisplayObject& button) const {
    ButtonClip::instance().scaleClip(button, 1.1, btnOverTime);
}

runtime::TextField& MouseEffectUtils::setButtonName(std::string_view childName,
                                                    std::optional<std::string_view> text) const {
    const auto group = myClip.lock();
    // When the bound sprite is gone, the lookup goes to standInClip(), so the caller still gets a
    // field to write to.
    Clip& button = clipOf(group ? *group : standInClip(), childName);
    runtime::TextField& field = textOf(button, "txt");
    if (text) {
        field.setHtmlText(*text);
    } else {
        button.setVisible(false);
    }
    return field;
}

void MouseEffectUtils::disable(runtime::Sprite& clip) {
    TweenManage::addColorBlack(clip, 1);
    setTakesTaps(clip, false);
}

void MouseEffectUtils::onAlpha(runtime::DisplayObject& object, double alpha, double seconds) {
    TweenManage::addAlpha(object, alpha, seconds);
    setTakesTaps(object, false);
}

// A bound button stays whole: if its children took taps, a tap would report the name of its label in place
// of its own.
void MouseEffectUtils::using_(runtime::Sprite& clip) {
    // listen() sets the hand cursor on what it binds, so the cursor marks a bound button: on the
    // clip itself after addButton(), on its parent after btnInit().
    const bool isBoundButton = clip.handCursor() || (clip.parent() && clip.parent()->handCursor());
    clip.setMouseEnabled(true);
    clip.setMouseChildren(!isBoundButton);
    TweenManage::removeColorMatrix(clip, 1);
    TweenManage::fadeGlow(clip, 0.5);
}

std::string MouseEffectUtils::getBtnName(std::string_view name) { return StringTool::getString(name); }

int MouseEffectUtils::getBtnID(std::string_view name) { return StringTool::getNumber(name); }

}  // namespace framework
