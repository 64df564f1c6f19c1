# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop identity of the program and its Debian package, built by `cpack` (or
# `make package`) in the build directory.

# Reverse-DNS name of the desktop entry, the icon and the AppStream component.
set(QUIRLEX_APP_ID org.example.quirlex)
# Reverse-DNS name of the developer in the AppStream metainfo.
set(QUIRLEX_DEVELOPER_ID org.example)
# The date of the release PROJECT_VERSION, for the AppStream metainfo.
set(QUIRLEX_RELEASE_DATE 2026-12-20)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quirlex)
set(CPACK_PACKAGE_VENDOR "${QUIRLEX_AUTHOR}")
set(CPACK_PACKAGE_CONTACT "${QUIRLEX_AUTHOR} <${QUIRLEX_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [[
Quirlex makes up an arithmetic term from four numbers, three operators and
two pairs of brackets, shows its value and deals its eleven pieces onto
shuffled tiles. The player drags the tiles into a row of slots so that it
reads as a term with that value. The game speaks German.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders 0755 whatever the umask of the one who installs or packages.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The first package of each release; the change log in dist/ carries the same version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(QUIRLEX_DEB_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
# Control files as dpkg-deb makes them (0644, scripts 0755), whatever the umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# dpkg-shlibdeps finds the Qt libraries, not what Qt loads at run time: the platform
# plugins, which the window needs, and the SVG plugins for the icon, the font and Qt's German
# texts, without which the game still runs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6, fonts-comic-neue, qt6-translations-l10n")

include(CPack)
