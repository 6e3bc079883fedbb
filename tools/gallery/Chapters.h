#pragma once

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

}  // namespace gallery
