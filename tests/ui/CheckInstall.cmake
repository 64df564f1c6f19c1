# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into an empty folder and checks that the program, its desktop
# integration and its documentation land where desktops and man look for them.
# cmake -DBUILD=dir -DPREFIX=dir -DBINDIR=bin -DDATADIR=share -DAPP_ID=id -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file
        ${BINDIR}/quirlex
        ${DATADIR}/applications/${APP_ID}.desktop
        ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg
        ${DATADIR}/icons/hicolor/16x16/apps/${APP_ID}.svg
        ${DATADIR}/icons/hicolor/24x24/apps/${APP_ID}.svg
        ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
        ${DATADIR}/man/man6/quirlex.6.gz
        ${DATADIR}/doc/quirlex/copyright
        ${DATADIR}/doc/quirlex/changelog.Debian.gz)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
execute_process(COMMAND test -x ${PREFIX}/${BINDIR}/quirlex RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${BINDIR}/quirlex is not executable")
endif()
foreach(file metainfo/${APP_ID}.metainfo.xml doc/quirlex/copyright)
    file(READ ${PREFIX}/${DATADIR}/${file} text)
    if(text MATCHES "@[A-Z_0-9]+@")
        message(FATAL_ERROR "${file} not configured: ${CMAKE_MATCH_0}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed: the program, its desktop entry, icon, metainfo and documentation")
