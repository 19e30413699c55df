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

# The uninstall target, for the build folder installed from (`cmake --build
# BUILD --target uninstall`), removes the files install_manifest.txt lists
# and then the folders the install created, where they are empty
# (cmake/Uninstall.cmake). Which those are, the install itself notes before
# it puts anything in place (cmake/InstallFolders.cmake), from the
# destinations of the install rules below, each made by halvory_install.
set(halvory_install_destinations "")
set(halvory_install_folders_record ${PROJECT_BINARY_DIR}/install_folders.txt)
install(CODE "include(\"${PROJECT_BINARY_DIR}/install_folders_noted.cmake\")")
# halvory_install(DESTINATION ARGUMENTS...): install(ARGUMENTS... DESTINATION
# DESTINATION), the destination noted.
macro(halvory_install destination)
    install(${ARGN} DESTINATION ${destination})
    list(APPEND halvory_install_destinations ${destination})
endmacro()

halvory_install(${CMAKE_INSTALL_BINDIR} TARGETS halvory RUNTIME)
halvory_install(${CMAKE_INSTALL_DATADIR}/applications FILES ${packaging_dir}/${HALVORY_APP_ID}.desktop)
halvory_install(${CMAKE_INSTALL_DATADIR}/metainfo
                FILES ${PROJECT_BINARY_DIR}/packaging/${HALVORY_APP_ID}.metainfo.xml)
halvory_install(${CMAKE_INSTALL_MANDIR}/man1 FILES ${HALVORY_MANUAL})
# Where bash-completion looks for a command's completion, under its name.
halvory_install(${CMAKE_INSTALL_DATADIR}/bash-completion/completions
                FILES ${HALVORY_COMPLETION} RENAME halvory)
set(icons_dir ${PROJECT_SOURCE_DIR}/src/ui/looks/icons)
halvory_install(${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps FILES ${icons_dir}/halvory.svg)
foreach(size ${HALVORY_ICON_SIZES})
    halvory_install(${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                    FILES ${icons_dir}/halvory-${size}.png RENAME halvory.png)
endforeach()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/install_folders_noted.cmake CONTENT [[
set(HALVORY_INSTALL_DESTINATIONS "@halvory_install_destinations@")
set(HALVORY_INSTALL_FOLDERS_RECORD "@halvory_install_folders_record@")
include("@PROJECT_SOURCE_DIR@/cmake/InstallFolders.cmake")
]] @ONLY)
add_custom_target(uninstall
                  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
                          -DFOLDERS=${halvory_install_folders_record}
                          -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
                  COMMENT "Removing what cmake --install put in place from this build folder"
                  VERBATIM)
