#pragma once

namespace framework {

/// The bus names of the hand-over between the life simulation and a mini-game.
struct TZEvent {
    /// The host asks the loaded mini-game for a new game.
    static constexpr char OPEN_GAME_XYX[] = "OPEN_GAME_XYX";
    /// The player has left the mini-game's end screen.
    static constexpr char EXIT_GAME_XYX[] = "EXIT_GAME_XYX";
    /// The mini-game cannot load one of its own files, and will show no board.
    static constexpr char kMiniGameFailed[] = "mini_game_failed";
    static constexpr char EXIT_GAME[] = "exit_game";
    static constexpr char SHOW_OR_HIDE_BUTTON[] = "show_or_hide_button";
    static constexpr char NEW_NZ_INFO[] = "new_nz_info";
    static constexpr char NEW_INFO[] = "new_info";
    static constexpr char TEST_EVENT_Y[] = "test_event_y";
    static constexpr char OPEN_WEB_VIEW[] = "open_web_view";
};

}  // namespace framework
