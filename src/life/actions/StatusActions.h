#pragma once

/// What entering play and the buttons of the status screen do to the life.
namespace life::StatusActions {

inline constexpr const char* kRelationshipsTitle = "关系/情感";
inline constexpr double kAssetsForHighSociety = 10'000'000;

/// The last step of entering play, once the scene stands: the install's coupons, then the entry event.
void onEnterPlay();

/// The four menus, with their cue.
void onGold();
void onFriend();
void onWrok();
void onGame();
/// The list of further attributes.
void onMore();

/// The next-month button: a reminder when one applies, then onNextOK().
void onNext();
/// Runs the month and saves, unless the player is dead.
void onNextOK();
/// Asks about entering or leaving high society; a change is broadcast.
void onModel();

}  // namespace life::StatusActions
