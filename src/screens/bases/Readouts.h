#pragma once

#include <string_view>

#include "life/records/Fwd.h"
#include "screens/bases/ViewBody.h"

namespace screens {

/// Writes HTML into a field that a skin may lack, as it stands. An empty text leaves the field's own.
void showText(const runtime::Sprite& parent, std::string_view field, std::string_view html);

/// Fills a gauge to the attribute's share of its cap, and writes the value into the gauge's "txt".
void showGauge(runtime::Clip& gauge, const life::SXParameter& attribute);
/// The same for the view's child "s" + id, when it has one.
void showGauge(const ViewBody& view, life::FriendParameter& person, int attributeId);

/// Writes the player's savings and stamina into "goldTxt" and "tlTxt", and turns "bgMc" to her theme.
void showPurse(const ViewBody& view);
/// The same, with her name in "nameTxt".
void showPlayerHeader(const ViewBody& view);

/// For a portrait whose frames are the years of a life.
void showAge(runtime::Clip& portrait, int age);

}  // namespace screens
