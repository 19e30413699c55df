# SPDX-FileCopyrightText: the Halvory developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DCHANGELOG=debian/changelog -DVERSION=1.2 -DRELEASE_DATE=2026-12-22 -P this
#
# Fails unless the top entry of the Debian changelog is of VERSION, and is
# signed on RELEASE_DATE. The package is native (VERSION alone), but a
# downstream revision VERSION-N builds too: its entry is the packager's, signed
# on the release day or later.
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${CHANGELOG} lines)
list(GET lines 0 heading)
if(NOT heading MATCHES "^halvory \\(([^)]*)\\) ")
    message(FATAL_ERROR "${CHANGELOG} does not begin with an entry of halvory: ${heading}")
endif()
set(entry_version "${CMAKE_MATCH_1}")
set(revised FALSE)
if(entry_version MATCHES "^(.*)-([0-9][0-9A-Za-z.+~]*)$")
    set(entry_version "${CMAKE_MATCH_1}")
    set(revised TRUE)
endif()
if(NOT entry_version STREQUAL VERSION)
    message(FATAL_ERROR "${CHANGELOG} is at version ${entry_version}, the project at ${VERSION}")
endif()

# The trailer of the top entry: " -- name <address>  Tue, 22 Dec 2026 12:00:00 +0000".
foreach(line IN LISTS lines)
    if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
        set(day ${CMAKE_MATCH_1})
        set(month_name ${CMAKE_MATCH_2})
        set(year ${CMAKE_MATCH_3})
        break()
    endif()
endforeach()
if(NOT DEFINED day)
    message(FATAL_ERROR "${CHANGELOG}: the top entry has no trailer with a date")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${month_name} month)
math(EXPR month "${month} + 1")
string(LENGTH "${month}" digits)
if(digits EQUAL 1)
    set(month "0${month}")
endif()
string(LENGTH "${day}" digits)
if(digits EQUAL 1)
    set(day "0${day}")
endif()
set(signed "${year}-${month}-${day}")
if(revised AND signed STRLESS RELEASE_DATE)
    message(FATAL_ERROR "${CHANGELOG}'s top entry is of ${signed}, "
                        "before the release day in CMakeLists.txt, ${RELEASE_DATE}")
elseif(NOT revised AND NOT signed STREQUAL RELEASE_DATE)
    message(FATAL_ERROR "${CHANGELOG}'s top entry is of ${signed}, "
                        "the release day in CMakeLists.txt is ${RELEASE_DATE}")
endif()
