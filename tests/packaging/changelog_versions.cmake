# SPDX-FileCopyrightText: the Halvory developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DCHECK=changelog_matches_project.cmake -DWORK=FOLDER -P this
#
# The changelog check against changelogs of a project at 1.2, released on
# 2026-12-22: the native version and a downstream revision pass, another
# version, a broken revision and a day that does not fit fail.
cmake_minimum_required(VERSION 3.25)

# Each case: the top entry's version, its day, and whether the check passes.
set(cases
    "1.2|Tue, 22 Dec 2026|PASS"
    "1.2-1|Tue, 22 Dec 2026|PASS"
    "1.2-1|Mon, 4 Jan 2027|PASS"
    "1.2-0.1~deb13u1|Mon, 4 Jan 2027|PASS"
    "1.2|Mon, 4 Jan 2027|FAIL"
    "1.2-1|Mon, 21 Dec 2026|FAIL"
    "1.3|Tue, 22 Dec 2026|FAIL"
    "1.3-1|Tue, 22 Dec 2026|FAIL"
    "1.2.1|Tue, 22 Dec 2026|FAIL"
    "1.2-|Tue, 22 Dec 2026|FAIL"
    "1.2-a|Tue, 22 Dec 2026|FAIL")

file(MAKE_DIRECTORY ${WORK})
set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 version)
    list(GET fields 1 day)
    list(GET fields 2 expected)
    set(changelog ${WORK}/changelog)
    file(WRITE ${changelog}
         "halvory (${version}) unstable; urgency=medium\n\n  * An entry.\n\n"
         " -- the Halvory developers <halvory@example.org>  ${day} 12:00:00 +0000\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${changelog} -DVERSION=1.2
                            -DRELEASE_DATE=2026-12-22 -P ${CHECK}
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
    if(status EQUAL 0)
        set(outcome PASS)
    else()
        set(outcome FAIL)
    endif()
    if(NOT outcome STREQUAL expected)
        message(SEND_ERROR "${version} of ${day}: ${outcome}, not ${expected} ${said}")
    endif()
endforeach()
