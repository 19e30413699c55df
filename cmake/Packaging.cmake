# SPDX-FileCopyrightText: the Halvory developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installing Halvory and packaging it as a .deb.
#
# `cmake --install` puts the program, its desktop entry, its AppStream metainfo,
# its icon (the SVG and the PNG renderings the windows are built with, see
# src/ui/icons/render) and its manual page where the desktop and man look for
# them. `cpack -G DEB` packages exactly those files; packaging/check-deb checks
# the package.
#
# Halvory has no web home of its own. AppStream wants a reverse-domain ID and
# web addresses for the screenshots, so both stand on the example.org domain,
# which is reserved for such placeholders and belongs to no one. A publisher
# sets HALVORY_SCREENSHOT_URL to where docs/screenshots/ is served from.

include(GNUInstallDirs)

set(HALVORY_APP_ID org.example.halvory)
set(HALVORY_SCREENSHOT_URL "https://halvory.example.org/screenshots"
    CACHE STRING "Web address under which the PNGs of docs/screenshots/ are published")

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)

configure_file(${packaging_dir}/${HALVORY_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${HALVORY_APP_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/docs/halvory.1.in ${PROJECT_BINARY_DIR}/docs/halvory.1 @ONLY)

install(TARGETS halvory RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
install(FILES ${packaging_dir}/${HALVORY_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Runtime)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${HALVORY_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT Runtime)
install(FILES ${PROJECT_BINARY_DIR}/docs/halvory.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT Runtime)
set(icons_dir ${PROJECT_SOURCE_DIR}/src/ui/icons)
install(FILES ${icons_dir}/halvory.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT Runtime)
foreach(size 16 24 32 48 64 128 256)
    install(FILES ${icons_dir}/halvory-${size}.png RENAME halvory.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            COMPONENT Runtime)
endforeach()

# The .deb: one package of the Runtime files only, so nothing a test or a tool
# might install ever ends up in it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME halvory)
set(CPACK_PACKAGE_VENDOR "The Halvory developers")
set(CPACK_PACKAGE_CONTACT "The Halvory developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Halvory walks an electrical engineer through the design of one choke, an
inductor wound on E-I laminations with air gaps, treated as a 1:1 transformer
of half its VA. From the rating and a few assumptions it sizes the core and
the winding, lets the designer choose a wire and a lamination from reference
tables, gives the air gap and the inductance, and writes a plain-text design
report.")
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};Runtime;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# The libraries come from the binary (dpkg-shlibdeps); the rest is what the
# program needs at run time without linking it: the faces its windows are drawn
# in, and xdg-open, through which the report is opened.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-urw-base35, xdg-utils")
include(CPack)
