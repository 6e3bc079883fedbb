#pragma once

#include "tools/workbook/check/CheckedRow.h"

/// The kinds of row that cells of more than one sheet name.
namespace workbook::Any {

inline const Target Attribute{"an attribute", life::Sheet::Attributes};
inline const Target Activity{"an activity", life::Sheet::Activities};
inline const Target Work{
    "a job or business", life::Sheet::Activities, {life::ActivityType::Job, life::ActivityType::Business}};
inline const Target Role{"a role", life::Sheet::Roles};
inline const Target Friend{"a friend", life::Sheet::Roles, {life::RoleKind::Friend}, life::RoleCol::Kind};
inline const Target CastJob{"a job of the cast", life::Sheet::Jobs};
inline const Target Message{"a message", life::Sheet::Messages};

}  // namespace workbook::Any
