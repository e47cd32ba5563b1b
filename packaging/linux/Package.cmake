# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made from the install rules: "cpack -G DEB" in the build folder. Its run
# dependencies are what the programs link (dpkg-shlibdeps) and Qt's platform plugins, which
# Debian ships apart from the libraries; Qt's own translations and xdg-open are recommended.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorbelt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal catalogue of values and links")
set(ZORBELT_MAINTAINER "Zorbelt maintainers <maintainers@users.noreply.c-seed-5df5bb40.example>"
    CACHE STRING "The Debian package's maintainer")
set(CPACK_PACKAGE_CONTACT "${ZORBELT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZORBELT_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZORBELT_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Zorbelt keeps a personal catalogue as a folder tree: branches are folders,
entries are plain-text files. Value entries hold a list of values to edit and
save; link entries hold a target (a text file, a command line, a setting, a
port check) that Refresh resolves and shows, all in one window that works with
the keyboard alone.
.
The catalogue is a plain folder that editors and sync tools may write too:
Zorbelt follows their changes, never saves over a change it did not see, and
puts what is removed into the trash, from which Ctrl+Z brings it back.")
include(CPack)
