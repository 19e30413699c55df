# SPDX-FileCopyrightText: the Halvory developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by `cmake --install` before it installs anything: notes in
# HALVORY_INSTALL_FOLDERS_RECORD each folder the install is about to create,
# so that the uninstall target removes those, and only those, once they are
# empty. HALVORY_INSTALL_DESTINATIONS lists the folders the files go to, as
# install() names them. An earlier install's notes are kept for the folders
# that still stand: installing twice creates nothing the second time, and the
# first made them.
set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(created "")
if(EXISTS "${HALVORY_INSTALL_FOLDERS_RECORD}")
    file(STRINGS "${HALVORY_INSTALL_FOLDERS_RECORD}" noted)
    foreach(folder IN LISTS noted)
        if(IS_DIRECTORY "${folder}")
            list(APPEND created "${folder}")
        endif()
    endforeach()
endif()
foreach(destination IN LISTS HALVORY_INSTALL_DESTINATIONS)
    if(IS_ABSOLUTE "${destination}")
        set(folder "$ENV{DESTDIR}${destination}")
    else()
        set(folder "${prefix}/${destination}")
    endif()
    cmake_path(NORMAL_PATH folder)
    string(REGEX REPLACE "(.)/$" "\\1" folder "${folder}")
    # The folder and each folder above it that is missing yet.
    while(NOT IS_DIRECTORY "${folder}")
        list(APPEND created "${folder}")
        cmake_path(GET folder PARENT_PATH parent)
        if(parent STREQUAL folder)
            break()
        endif()
        set(folder "${parent}")
    endwhile()
endforeach()
list(REMOVE_DUPLICATES created)
list(JOIN created "\n" lines)
file(WRITE "${HALVORY_INSTALL_FOLDERS_RECORD}" "${lines}\n")
