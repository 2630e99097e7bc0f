# What `cmake --install` lays out. The program finds its supplied tables (dane/) and print templates (reports/)
# beside itself, so on Linux it goes with them into a folder of its own below the libraries, and the programs' folder
# holds a link to it; a desktop entry and an icon make it startable from the menu. On Windows all of it stands in
# one folder.
include(GNUInstallDirs)

if(WIN32)
    set(TARVO_INSTALL_PROGRAMDIR ${CMAKE_INSTALL_BINDIR})
else()
    set(TARVO_INSTALL_PROGRAMDIR ${CMAKE_INSTALL_LIBDIR}/tarvo)
endif()

install(TARGETS tarvo RUNTIME DESTINATION ${TARVO_INSTALL_PROGRAMDIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/dane ${PROJECT_BINARY_DIR}/reports DESTINATION ${TARVO_INSTALL_PROGRAMDIR})

if(NOT WIN32)
    # Relative, so that the installation can be moved, or installed under another prefix or DESTDIR, whole.
    file(RELATIVE_PATH program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/tarvo/tarvo)
    install(CODE "
        set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tarvo\")
        message(STATUS \"Installing: \${link} -> ${program}\")
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(CREATE_LINK \"${program}\" \"\${link}\" SYMBOLIC)
    ")
    install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/tarvo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/src/app/data/pictures/tarvo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
