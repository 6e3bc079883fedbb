/*
 * Names the skins as plain strings, either by purpose or built from a base name and a number.
 */
#pragma once

#include <string>

/// Library names of the dialogs and boxes that the rules choose between.
namespace life::Skin {

inline constexpr const char* YesNo = "YesNoWinUI";
inline constexpr const char* TwoAnswers = "YesNoWinUI3";
inline constexpr const char* Date = "YesNoWinUI4";
inline constexpr const char* AdvertOffer = "YesNoWinUI5";
inline constexpr const char* ThreeChoices = "YesNoWinUI7";
inline constexpr const char* Wedding = "YesNoWinUI8";
inline constexpr const char* Reminder = "YesNoWinUI9";

inline constexpr const char* Box = "ClickInfoUI";
inline constexpr const char* ErrorBox = "ClickInfoUI2";
inline constexpr const char* GiftBox = "ClickInfoUI3";
inline constexpr const char* SpeechBox = "ClickInfoUI4";
inline constexpr const char* HintBox = "ClickInfoUI5";

// The number is appended unchecked: 3 gives "YesNoWinUI3", the same as TwoAnswers, and 0 gives
// "YesNoWinUI0", not the bare name.
inline std::string yesNo(int number) { return YesNo + std::to_string(number); }
inline std::string box(int number) { return Box + std::to_string(number); }

}  // namespace life::Skin
