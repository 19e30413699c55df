# SPDX-FileCopyrightText: the Halvory developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installing Halvory.
#
# `cmake --install` puts the program, its desktop entry, its AppStream metainfo,
# its icon (the SVG and the PNG renderings the windows are built with, see
# src/ui/looks/icons/render), its manual page and its bash completion where
# the desktop, man and bash look for them. The Debian package of debian/ is
# made of exactly these files; packaging/check-deb checks it.
#
# Halvory has no web home of its own. AppStream wants a reverse-domain ID, a
# home page and web addresses for the screenshots, so all stand on the
# example.org domain, which is reserved for such placeholders and belongs to
# no one: the home page is HALVORY_WEB_ADDRESS, and the screenshots lie under
# it by default. A publisher sets HALVORY_SCREENSHOT_URL to where
# docs/screenshots/ is served from.

include(GNUInstallDirs)

set(HALVORY_APP_ID org.example.halvory)
set(HALVORY_SCREENSHOT_URL "${HALVORY_WEB_ADDRESS}/screenshots"
    CACHE STRING "Web address under which the PNGs of docs/screenshots/ are published")

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)

configure_file(${packaging_dir}/${HALVORY_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${HALVORY_APP_ID}.metainfo.xml @ONLY)
# The manual page and the bash completion take their option lists from the
# command line's field table, which the build's own halvory_write_docs writes
# out; the manual page's template says where.
configure_file(${PROJECT_SOURCE_DIR}/docs/halvory.1.in ${PROJECT_BINARY_DIR}/docs/halvory.1.template
               @ONLY)
set(HALVORY_MANUAL ${PROJECT_BINARY_DIR}/docs/halvory.1)
set(HALVORY_COMPLETION ${PROJECT_BINARY_DIR}/packaging/halvory.bash)
add_custom_command(OUTPUT ${HALVORY_MANUAL}
                   COMMAND halvory_write_docs manual ${PROJECT_BINARY_DIR}/docs/halvory.1.template
                           ${HALVORY_MANUAL}
                   DEPENDS halvory_write_docs ${PROJECT_BINARY_DIR}/docs/halvory.1.template
                   COMMENT "Writing the manual page with its option lists")
add_custom_command(OUTPUT ${HALVORY_COMPLETION}
                   COMMAND halvory_write_docs completion ${HALVORY_COMPLETION}
                   DEPENDS halvory_write_docs
                   COMMENT "Writing the bash completion")
add_custom_target(halvory_docs ALL DEPENDS ${HALVORY_MANUAL} ${HALVORY_COMPLETION})

install(TARGETS halvory RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging_dir}/${HALVORY_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${HALVORY_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${HALVORY_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Where bash-completion looks for a command's completion, under its name.
install(FILES ${HALVORY_COMPLETION} RENAME halvory
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
set(icons_dir ${PROJECT_SOURCE_DIR}/src/ui/looks/icons)
install(FILES ${icons_dir}/halvory.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${HALVORY_ICON_SIZES})
    install(FILES ${icons_dir}/halvory-${size}.png RENAME halvory.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
