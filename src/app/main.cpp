/*
 * Starts the release build and hands its exit status to the system.
 */
#include "app/Desktop.h"

int main() { return app::runOnDesktop(app::Build::Release); }
