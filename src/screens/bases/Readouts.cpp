/*
 * Copies values from the life's records into named fields and clips of a skin. Nothing is
 * remembered between calls, so a view has to call these functions again when a value changes.
 */
#include "screens/bases/Readouts.h"

#include <algorithm>
#include <string>

#include "life/records/Attr.h"
#include "life/records/SXParameter.h"
#include "life/state/GameData.h"
#include "runtime/core/Numbers.h"
#include "runtime/text/TextField.h"

namespace screens {

using runtime::toText;

void showText(const runtime::Sprite& parent, std::string_view field, std::string_view html) {
    const auto text = parent.child<runtime::TextField>(field);
    if (text && !html.empty()) text->setHtmlText(html);
}

void showGauge(runtime::Clip& gauge, const life::SXParameter& attribute) {
    // The frame shows the share of the cap, while the text shows the value itself.
    gauge.gotoAndStop(attribute.getRate1X());
    framework::textOf(gauge, "txt").setText(toText(attribute.value1));
}

void showGauge(const ViewBody& view, life::FriendParameter& person, int attributeId) {
    if (auto* gauge = view.findMc("s" + toText(attributeId))) showGauge(*gauge, person.getSXParameter(attributeId));
}

// Frames count from 1, so age 0 shows frame 1; in a clip of 80 frames, age 95 shows frame 80. The
// clip needs at least one frame, or the clamp's bounds would cross.
void showAge(runtime::Clip& portrait, int age) { portrait.gotoAndStop(std::clamp(age, 1, portrait.totalFrames())); }

void showPurse(const ViewBody& view) {
    auto& player = life::gameData();
    // Savings are converted to 64 bits, since an int ends at about 2.1 billion.
    const auto savings = runtime::toInt64(player.getSXValue(life::Attr::Money));
    const auto& stamina = player.getSXParameter(life::Attr::Stamina);
    view.getTxt("goldTxt").setText(life::ParameterSheet::getNumToWString(savings));
    view.getTxt("tlTxt").setText(toText(runtime::toInt(stamina.value1)) + "/" + toText(stamina.getValueMax1()));
    view.getMc("bgMc").gotoAndStop(player.skinType);
}

void showPlayerHeader(const ViewBody& view) {
    showPurse(view);
    view.getTxt("nameTxt").setText(life::gameData().name);
}

}  // namespace screens
