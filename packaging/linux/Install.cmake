# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program as a Linux desktop looks for it: the program on the PATH, its port-check
# tool in its own library folder, a menu entry with its icon, the AppStream description, the
# manual page, the licence, and a demo catalogue the program offers when it makes a new one.
set(ZORBELT_LINUX ${PROJECT_SOURCE_DIR}/packaging/linux)
# The desktop's id for the program (the menu entry's and the AppStream file's names), and the
# home page its description links to, with the screenshot (docs/screenshot.png) beside it.
set(ZORBELT_ID org.zorbelt.Zorbelt)
set(ZORBELT_HOMEPAGE "https://zorbelt.org" CACHE STRING
    "The program's home page, with screenshot.png in it, for the AppStream description")

install(TARGETS zorbelt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS portcheck RUNTIME DESTINATION ${ZORBELT_TOOL_DESTINATION})

# The menu entry starts the program by name, found on the PATH wherever the prefix put it, and
# with nothing on its command line: a file manager's "Open with" hands it nothing either.
install(FILES ${ZORBELT_LINUX}/zorbelt.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${ZORBELT_ID}.desktop)
configure_file(${ZORBELT_LINUX}/zorbelt.metainfo.xml
               ${CMAKE_CURRENT_BINARY_DIR}/${ZORBELT_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZORBELT_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZORBELT_LINUX}/icons/zorbelt.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${ZORBELT_ID}.svg)
foreach(size 16 24 32 48 64 128 256)
    install(FILES ${ZORBELT_LINUX}/icons/zorbelt-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${ZORBELT_ID}.png)
endforeach()

# The manual page and the change log as Debian keeps them: compressed, without a time stamp,
# so that two builds of one tree give the same bytes.
foreach(doc zorbelt.1 changelog)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${doc}.gz
        COMMAND gzip -9nc ${ZORBELT_LINUX}/${doc} > ${CMAKE_CURRENT_BINARY_DIR}/${doc}.gz
        DEPENDS ${ZORBELT_LINUX}/${doc} VERBATIM)
endforeach()
add_custom_target(zorbelt_docs ALL DEPENDS
    ${CMAKE_CURRENT_BINARY_DIR}/zorbelt.1.gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zorbelt.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Under the package's name, as Debian keeps them (GNUInstallDirs would take the project's).
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz ${ZORBELT_LINUX}/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/zorbelt)

# The demo catalogue, read-only where it is installed: the program copies it into a new
# catalogue when the user asks for it, never over an existing one. Its file links name the
# demo's files where they will be once installed (not in a DESTDIR's staging copy).
install(CODE "
    set(ZORBELT_DEMO_DIR \"\${CMAKE_INSTALL_PREFIX}/${ZORBELT_DATA_DESTINATION}\")
    execute_process(COMMAND bash \"${PROJECT_SOURCE_DIR}/scripts/install-demo\"
                            \"\$ENV{DESTDIR}\${ZORBELT_DEMO_DIR}\" \"\${ZORBELT_DEMO_DIR}\"
                    COMMAND_ERROR_IS_FATAL ANY)
")
