# SPDX-FileCopyrightText: the Halvory developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DBUILD_DIR=build -DWORK=FOLDER -DSOURCE_DIR=. -P this
#
# Installs the build under prefixes in WORK and takes it away again as the
# uninstall target does (cmake/Uninstall.cmake): what is left must be exactly
# what stood before, with any folder the install created and something else
# then went into.
cmake_minimum_required(VERSION 3.25)

# Each case: what the prefix holds before (folders end in /), how many times
# it is installed, what is put in it after the install, and what must be
# left after the uninstall.
set(case_names fresh_prefix folders_in_use installed_twice file_put_beside)
set(fresh_prefix_before "")
set(fresh_prefix_installs 1)
set(fresh_prefix_added "")
set(fresh_prefix_left "")
set(folders_in_use_before share/applications/other.desktop share/man/ share/icons/hicolor/)
set(folders_in_use_installs 1)
set(folders_in_use_added "")
set(folders_in_use_left share/ share/applications/ share/applications/other.desktop share/icons/
    share/icons/hicolor/ share/man/)
set(installed_twice_before share/)
set(installed_twice_installs 2)
set(installed_twice_added "")
set(installed_twice_left share/)
set(file_put_beside_before "")
set(file_put_beside_installs 1)
set(file_put_beside_added share/icons/hicolor/48x48/apps/other.png)
set(file_put_beside_left share/ share/icons/ share/icons/hicolor/ share/icons/hicolor/48x48/
    share/icons/hicolor/48x48/apps/ share/icons/hicolor/48x48/apps/other.png)

# make(PREFIX PATHS...): the files and folders (ending in /) under PREFIX.
function(make prefix)
    foreach(path IN LISTS ARGN)
        if(path MATCHES "/$")
            file(MAKE_DIRECTORY ${prefix}/${path})
        else()
            get_filename_component(folder ${prefix}/${path} DIRECTORY)
            file(MAKE_DIRECTORY ${folder})
            file(WRITE ${prefix}/${path} "another program's\n")
        endif()
    endforeach()
endfunction()

set(failures "")
foreach(case IN LISTS case_names)
    set(base ${WORK}/${case})
    set(prefix ${base}/prefix)
    file(REMOVE_RECURSE ${base})
    file(MAKE_DIRECTORY ${base})
    make(${prefix} ${${case}_before})
    foreach(round RANGE 1 ${${case}_installs})
        execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                        RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${case}: cmake --install failed (${status}): ${said}")
        endif()
    endforeach()
    make(${prefix} ${${case}_added})
    execute_process(COMMAND ${CMAKE_COMMAND} -DMANIFEST=${BUILD_DIR}/install_manifest.txt
                            -DFOLDERS=${BUILD_DIR}/install_folders.txt
                            -P ${SOURCE_DIR}/cmake/Uninstall.cmake
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
    if(NOT status EQUAL 0)
        string(APPEND failures "\n  ${case}: the uninstall failed (${status}): ${said}")
        continue()
    endif()
    set(left "")
    if(IS_DIRECTORY ${prefix})
        file(GLOB_RECURSE paths RELATIVE ${prefix} LIST_DIRECTORIES true ${prefix}/*)
        foreach(path IN LISTS paths)
            if(IS_DIRECTORY ${prefix}/${path})
                string(APPEND path /)
            endif()
            list(APPEND left ${path})
        endforeach()
    endif()
    set(expected ${${case}_left})
    list(SORT left)
    list(SORT expected)
    if(NOT "${left}" STREQUAL "${expected}")
        string(APPEND failures "\n  ${case}: left ${left}\n    not ${expected}")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "The uninstall did not leave what stood before:${failures}")
endif()
