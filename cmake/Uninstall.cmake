# SPDX-FileCopyrightText: the Halvory developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DMANIFEST=BUILD/install_manifest.txt -DFOLDERS=BUILD/install_folders.txt -P this
#
# The uninstall target: removes every file `cmake --install` put in place
# from this build folder (its install_manifest.txt), then, deepest first, each
# folder that install created (InstallFolders.cmake noted them) and that is
# empty now. A folder that stood before the install stays, empty or not, and
# so does one that holds anything else.
cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing, so nothing was "
                        "installed from this build folder")
endif()
file(STRINGS "${MANIFEST}" files)
foreach(path IN LISTS files)
    if(EXISTS "${path}" OR IS_SYMLINK "${path}")
        message(STATUS "Removing: ${path}")
        file(REMOVE "${path}")
    endif()
endforeach()

set(folders "")
if(EXISTS "${FOLDERS}")
    file(STRINGS "${FOLDERS}" folders)
endif()
# A folder sorts before those inside it: from the last, the deepest come first.
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
        file(GLOB inside LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
        if(NOT inside)
            message(STATUS "Removing the empty folder: ${folder}")
            file(REMOVE_RECURSE "${folder}")
        endif()
    endif()
endforeach()
file(REMOVE "${MANIFEST}" "${FOLDERS}")
