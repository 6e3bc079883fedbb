#pragma once

#include <memory>

#include "life/records/EventParameter.h"
#include "tools/gallery/Tour.h"

/// Each chapter starts from a game that has never been launched.
namespace gallery {

void entrance(Tour& tour);
void status(Tour& tour);
void lists(Tour& tour);
void shop(Tour& tour);
void dialogs(Tour& tour);
void boxes(Tour& tour);
void friends(Tour& tour);
void family(Tour& tour);
void achievements(Tour& tour);
void gems(Tour& tour);
void debug(Tour& tour);

/// Lives a family life to the month before her wedding and gives the proposal of the man she marries, with him as the
/// selected friend.
std::shared_ptr<life::EventParameter> proposalOfHerWedding(Tour& tour);

}  // namespace gallery
