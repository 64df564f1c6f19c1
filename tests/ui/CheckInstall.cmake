# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into an empty folder and checks that exactly the program, its desktop
# integration and its manual pages land there, where desktops and man look for them. What
# a Debian package documents beside them (copyright, change log) debhelper adds.
# cmake -DBUILD=dir -DPREFIX=dir -DBINDIR=bin -DDATADIR=share -DAPP_ID=id -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(expected
    ${BINDIR}/quirlex
    ${DATADIR}/applications/${APP_ID}.desktop
    ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg
    ${DATADIR}/icons/hicolor/16x16/apps/${APP_ID}.svg
    ${DATADIR}/icons/hicolor/24x24/apps/${APP_ID}.svg
    ${DATADIR}/man/man6/quirlex.6
    ${DATADIR}/man/de/man6/quirlex.6
    ${DATADIR}/metainfo/${APP_ID}.metainfo.xml)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installed "${installed}")
    string(REPLACE ";" "\n  " expected "${expected}")
    message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()
execute_process(COMMAND test -x ${PREFIX}/${BINDIR}/quirlex RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${BINDIR}/quirlex is not executable")
endif()
# Every library of the project is static: the program finds the rest in the system's folders.
execute_process(COMMAND readelf --dynamic ${PREFIX}/${BINDIR}/quirlex
    OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
if(dynamic MATCHES "\\((RUNPATH|RPATH)\\)[^\n]*")
    message(FATAL_ERROR "the installed program has a search path: ${CMAKE_MATCH_0}")
endif()
foreach(file metainfo/${APP_ID}.metainfo.xml man/man6/quirlex.6 man/de/man6/quirlex.6)
    file(READ ${PREFIX}/${DATADIR}/${file} text)
    if(text MATCHES "@[A-Z_0-9]+@")
        message(FATAL_ERROR "${file} not configured: ${CMAKE_MATCH_0}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed: the program, its desktop entry, icon, metainfo and manual pages")
