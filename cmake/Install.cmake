# The game finds its packs beside its executable, so all of them go into one folder and bin/ gets a link.
set(game_folder lib/zhiyu)

install(TARGETS zhiyu RUNTIME DESTINATION ${game_folder})
install(FILES ${CMAKE_BINARY_DIR}/start.movie ${CMAKE_BINARY_DIR}/GameV1.movie ${CMAKE_BINARY_DIR}/GV1.movie
        DESTINATION ${game_folder})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION ${game_folder})

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ../${game_folder}/zhiyu ${CMAKE_BINARY_DIR}/launcher/zhiyu SYMBOLIC)
install(DIRECTORY ${CMAKE_BINARY_DIR}/launcher/ DESTINATION bin)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/zhiyu.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/assets/image/app-icon.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME zhiyu.png)
