/*
 * Gives each workbook sheet its index, which records pass to ParameterSheet as `sheetsID`.
 */
#pragma once

/// The workbook's sheets, in workbook order.
namespace life::Sheet {

constexpr int Attributes = 0;
constexpr int Config = 1;
constexpr int Activities = 2;
constexpr int Roles = 3;
constexpr int Jobs = 4;
constexpr int Events = 5;
constexpr int Messages = 6;
constexpr int Menus = 7;
constexpr int Chats = 8;
constexpr int Gifts = 9;
constexpr int Summary = 10;
constexpr int Salaries = 11;
constexpr int ChildTalk = 12;
constexpr int HusbandTalk = 13;
constexpr int Achievements = 14;
constexpr int Questions = 15;

// One more than the last index, so it must grow with each sheet added.
constexpr int Count = 16;

}  // namespace life::Sheet
