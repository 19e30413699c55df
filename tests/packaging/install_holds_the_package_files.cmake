# SPDX-FileCopyrightText: the Halvory developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DBUILD_DIR=build -DSTAGE=build/install-stage -DVERSION=1.2 -P this
#
# Installs the build into a staging folder, as the Debian package's build does
# (`cmake --install` under the prefix /usr, with DESTDIR), and fails unless it
# holds exactly the files the package must hold, each as the desktop, the
# icon theme and man will use it: the program, which runs and tells its
# version and has no search path of its own; the desktop entry, which starts it and names its icon; the AppStream
# metainfo; the icon as SVG and as a PNG of each size; the manual page; and the
# bash completion, where bash-completion looks for it.
# Debian's own tools add the copyright, the changelog and the compression of
# the manual page; packaging/check-deb checks the package they make.
cmake_minimum_required(VERSION 3.25)

set(app_id org.example.halvory)
set(icon_sizes 16 24 32 48 64 96 128 256)
set(expected
    usr/bin/halvory
    usr/share/applications/${app_id}.desktop
    usr/share/metainfo/${app_id}.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/halvory.svg
    usr/share/man/man1/halvory.1
    usr/share/bash-completion/completions/halvory)
foreach(size IN LISTS icon_sizes)
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/halvory.png)
endforeach()

set(failures "")
macro(fail text)
    string(APPEND failures "\n  ${text}")
endmacro()

file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install ${BUILD_DIR} failed (${status}):\n${output}")
endif()

# Exactly the files expected: none missing, none besides.
file(GLOB_RECURSE installed RELATIVE ${STAGE} LIST_DIRECTORIES false ${STAGE}/*)
foreach(path IN LISTS expected)
    if(NOT path IN_LIST installed)
        fail("/${path} is not installed")
    endif()
endforeach()
foreach(path IN LISTS installed)
    if(NOT path IN_LIST expected)
        fail("/${path} is installed, but the package holds no such file")
    endif()
endforeach()

set(program ${STAGE}/usr/bin/halvory)
if(EXISTS ${program})
    # Needs no display: the version comes before any window system is asked for.
    # It goes to standard output; standard error holds none of the program's
    # own lines ("halvory: ..."), though Qt may write there of its own (Qt 6.8,
    # where the locale is not UTF-8, says that it switched to C.UTF-8).
    execute_process(COMMAND ${program} --version RESULT_VARIABLE status
                    OUTPUT_VARIABLE said ERROR_VARIABLE complained)
    string(FIND "${said}" "Halvory ${VERSION}\n" version_at)
    string(REGEX MATCH "(^|\n)halvory:[^\n]*" own_complaint "${complained}")
    if(NOT status EQUAL 0 OR NOT version_at EQUAL 0 OR own_complaint)
        fail("/usr/bin/halvory --version exits ${status} saying: ${said}\n"
             "  and on standard error: ${complained}")
    endif()
    # It finds Qt where the system keeps its libraries, by no search path of its own.
    file(READ_ELF ${program} RPATH rpath RUNPATH runpath CAPTURE_ERROR elf_error)
    if(elf_error)
        fail("/usr/bin/halvory cannot be read as a program: ${elf_error}")
    elseif(rpath OR runpath)
        fail("/usr/bin/halvory has a search path: ${rpath}${runpath}")
    endif()
endif()

# Configured files with nothing left of their templates.
foreach(path usr/share/metainfo/${app_id}.metainfo.xml usr/share/man/man1/halvory.1)
    if(EXISTS ${STAGE}/${path})
        file(READ ${STAGE}/${path} text)
        if(text MATCHES "@[A-Z_]+@")
            fail("/${path} still holds ${CMAKE_MATCH_0}")
        endif()
    endif()
endforeach()

set(desktop ${STAGE}/usr/share/applications/${app_id}.desktop)
if(EXISTS ${desktop})
    file(STRINGS ${desktop} entries)
    foreach(entry Exec=halvory Icon=halvory)
        if(NOT entry IN_LIST entries)
            fail("/usr/share/applications/${app_id}.desktop lacks the line ${entry}")
        endif()
    endforeach()
endif()

set(metainfo ${STAGE}/usr/share/metainfo/${app_id}.metainfo.xml)
if(EXISTS ${metainfo})
    file(READ ${metainfo} text)
    string(FIND "${text}" "<launchable type=\"desktop-id\">${app_id}.desktop</launchable>" at)
    if(at EQUAL -1)
        fail("/usr/share/metainfo/${app_id}.metainfo.xml does not launch ${app_id}.desktop")
    endif()
endif()

set(manpage ${STAGE}/usr/share/man/man1/halvory.1)
if(EXISTS ${manpage})
    file(STRINGS ${manpage} headings REGEX "^\\.TH ")
    if(NOT headings MATCHES "^\\.TH HALVORY 1 .*\"Halvory ${VERSION}\"")
        fail("/usr/share/man/man1/halvory.1 is not the manual page of Halvory ${VERSION}: ${headings}")
    endif()
endif()

# Each PNG is of its size: the signature, then the IHDR chunk's width and height.
foreach(size IN LISTS icon_sizes)
    set(png usr/share/icons/hicolor/${size}x${size}/apps/halvory.png)
    if(EXISTS ${STAGE}/${png})
        file(READ ${STAGE}/${png} header LIMIT 24 HEX)
        string(SUBSTRING "${header}" 0 16 signature)
        string(SUBSTRING "${header}" 32 8 width)
        string(SUBSTRING "${header}" 40 8 height)
        math(EXPR width "0x${width}")
        math(EXPR height "0x${height}")
        if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size
           OR NOT height EQUAL size)
            fail("/${png} is not a ${size}x${size} PNG (${width}x${height})")
        endif()
    endif()
endforeach()

set(svg ${STAGE}/usr/share/icons/hicolor/scalable/apps/halvory.svg)
if(EXISTS ${svg})
    file(READ ${svg} text)
    if(NOT text MATCHES "<svg[ \n]")
        fail("/usr/share/icons/hicolor/scalable/apps/halvory.svg is no SVG")
    endif()
endif()

if(failures)
    message(FATAL_ERROR "The install into ${STAGE} is not what the package holds:${failures}")
endif()
