#pragma once

#include <functional>
#include <memory>

#include "life/records/Fwd.h"

/// Short cuts that put the live life where a scenario begins, so that it does not depend on how the game is tuned.
namespace support {

double valueOf(int attribute);
/// Sets the player's attribute, and lets the screen show it.
void setValue(int attribute, double value);
void setDate(int age, int month);
/// From now on every chance below certainty fails, so the months bring only what they must.
void withoutLuck();

using Person = std::shared_ptr<life::FriendParameter>;

/// A man and a woman of the cast.
inline constexpr int kMan = 1;
inline constexpr int kWoman = 11;

/// A member of the cast who has been there all along.
Person know(int role, int relationship = 50);
Person husband();
Person child(int sex, int age);

/// The first activity of the type that `fits`; throws when the workbook has none.
int findActivity(int type, const std::function<bool(const life::WrokParameter&)>& fits = {});
/// The same among those that have no requirements.
int findOpenActivity(int type);

}  // namespace support
