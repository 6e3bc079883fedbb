/*
 * Gives senders and listeners one shared spelling for each of these event names, which the bus
 * compares as plain text.
 */
#pragma once

namespace framework {

/// The bus names of the server and room protocol. The game uses only KICK_EXIT_GAME, on which it quits.
struct TOQSocketEvent {
    // As constexpr static members these are implicitly inline, so the header can be included in
    // many places without a separate definition.
    static constexpr char RUN_CMD[] = "run_cmd";
    static constexpr char SERVER_GET_DATA[] = "server_get_data";
    static constexpr char SERVER_SEND_DATA[] = "server_send_data";
    static constexpr char SERVER_NEW_DATA[] = "server_new_data";
    static constexpr char USE_CASH[] = "use_cash";
    static constexpr char GET_SCREEN[] = "get_screen";
    // Not interchangeable with KICK_EXIT_ROOM: a listener for one name does not hear the other.
    static constexpr char KICK_EXIT_GAME[] = "kick_exit_game";
    static constexpr char LOGIN_EVENT[] = "login_event";
    static constexpr char JOIN_ROOM_EVENT[] = "join_room_event";
    static constexpr char EXIT_ROOM_EVENT[] = "exit_room_event";
    static constexpr char USER_CHAT_EVENT[] = "user_chat_event";
    static constexpr char CHANGE_ROLE_EVENT[] = "change_role_event";
    static constexpr char KICK_EXIT_ROOM[] = "kick_exit_room";
    static constexpr char LOCK_USER_ID[] = "lock_user_id";
    static constexpr char OPEN_USER_ID[] = "open_user_id";
    static constexpr char GET_ALL_USER_DATA[] = "get_all_user_data";
    static constexpr char GET_USER_DATA[] = "get_user_data";
    static constexpr char GET_ROOM_LIST[] = "get_room_list";
    static constexpr char GET_USER_LIST[] = "get_user_list";
    static constexpr char GM_SEND_MESSAGE_USER[] = "gm_send_message_user";
    // The bus looks up the whole name, so "gm_get_user_data" does not reach listeners of
    // "get_user_data", although it contains that text.
    static constexpr char GM_GET_USER_DATA[] = "gm_get_user_data";
    static constexpr char GM_GET_USER_LOCAL_DATA[] = "gm_get_user_local_data";
    static constexpr char GM_ON_USER_SAVE_DATA[] = "gm_on_user_save_data";
    // This value and the next are upper case, unlike the others here. Lookup is case-sensitive, so
    // "on_role_state" would find no listener.
    static constexpr char ON_ROLE_STATE[] = "ON_ROLE_STATE";
    static constexpr char ROLE_MOVE[] = "ROLE_MOVE";
    static constexpr char HEARTBEAT_EVENT[] = "heartbeat_event";
    // Distinct from EventCore::SOCKET_EVENT, whose text is "socket_event".
    static constexpr char TOQ_SOCKET_EVENT[] = "toq_socket_event";
    static constexpr char INFO_EVENT[] = "info_event";
    static constexpr char CHAT_MESSAGE[] = "chat_message";
};

}  // namespace framework
