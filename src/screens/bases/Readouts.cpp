#include "screens/bases/Readouts.h"

#include <algorithm>
#include <string>
#include <utility>

#include "life/records/Attr.h"
#include "life/records/SXParameter.h"
#include "life/state/GameData.h"
#include "runtime/core/Numbers.h"
#include "runtime/text/TextField.h"

namespace screens {
namespace {

using runtime::toText;

/// The rules join their texts from lines that each bring a break, which leaves some at either end.
std::string withoutOuterBreaks(std::string_view html) {
    std::string trimmed;
    std::string pending;
    bool inTag = false;
    bool begun = false;
    for (const char letter : html) {
        inTag = inTag || letter == '<';
        if (inTag) {
            pending += letter;
            inTag = letter != '>';
        } else if (letter == '\r') {
            if (begun) pending += letter;
        } else {
            trimmed += std::exchange(pending, {}) + letter;
            begun = true;
        }
    }
    std::erase(pending, '\r');
    return trimmed + pending;
}

}  // namespace

std::string withoutIndents(std::string_view html) {
    std::string tidy;
    bool inTag = false;
    bool lineStart = true;
    for (const char letter : html) {
        inTag = inTag || letter == '<';
        if (inTag) {
            inTag = letter != '>';
        } else if (letter == ' ' && lineStart) {
            continue;
        } else {
            lineStart = letter == '\r' || letter == '\n';
        }
        tidy += letter;
    }
    return tidy;
}

std::string withoutBlankLines(std::string_view html) {
    std::string tidy;
    bool inTag = false;
    bool lineEmpty = true;
    for (const char letter : html) {
        inTag = inTag || letter == '<';
        if (inTag) {
            inTag = letter != '>';
        } else if (letter == '\r') {
            if (lineEmpty && !tidy.empty()) continue;
            lineEmpty = true;
        } else {
            lineEmpty = false;
        }
        tidy += letter;
    }
    return tidy;
}

void showText(const runtime::Sprite& parent, std::string_view field, std::string_view html) {
    const auto text = parent.child<runtime::TextField>(field);
    if (text && !html.empty()) text->setHtmlText(withoutOuterBreaks(withoutIndents(html)));
}

void showGauge(runtime::Clip& gauge, const life::SXParameter& attribute) {
    gauge.gotoAndStop(attribute.getRate1X());
    framework::textOf(gauge, "txt").setText(toText(attribute.value1));
}

void showGauge(const ViewBody& view, life::FriendParameter& person, int attributeId) {
    if (auto* gauge = view.findMc("s" + toText(attributeId))) showGauge(*gauge, person.getSXParameter(attributeId));
}

void showAge(runtime::Clip& portrait, int age) { portrait.gotoAndStop(std::clamp(age, 1, portrait.totalFrames())); }

void showPurse(const ViewBody& view) {
    auto& player = life::gameData();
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
