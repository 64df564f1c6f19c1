# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop identity of the program and of its release, which the installed files carry.
# The Debian package is built from debian/ (`make package`).

# Reverse-DNS name of the desktop entry, the icon and the AppStream component.
set(QUIRLEX_APP_ID org.example.quirlex)
# Reverse-DNS name of the developer in the AppStream metainfo.
set(QUIRLEX_DEVELOPER_ID org.example)
# The date of the release PROJECT_VERSION, for the AppStream metainfo and the manual page;
# debian/changelog gives the same version and date.
set(QUIRLEX_RELEASE_DATE 2026-12-20)

# Folders 0755 whatever the umask of the one who installs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
