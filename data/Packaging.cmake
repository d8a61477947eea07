# SPDX-License-Identifier: GPL-3.0-or-later
# make package: a Debian package of the install layout, its dependencies found by dpkg-shlibdeps
# from the libraries the programs link. data/PackageStaging.cmake finishes the staged tree as
# Debian's own tools would (stripped programs, the changelog).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME notaro)
set(CPACK_PACKAGE_VENDOR "The Notaro developers")
set(CPACK_PACKAGE_CONTACT "Notaro developers <notaro@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tell which banknote lies on the scanner")
# Lines of at most 80 characters, as Debian's control files want them.
# (cpack puts the summary above it.)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Notaro tells a blind or low-vision person which banknote lies on their
flatbed scanner, in a box the screen reader speaks. Command-line tools
identify scans and make a currency's model from reference scans.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Notaro developers <notaro@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Stripped by the staging script, as dh_strip does it (without .comment and .note).
set(CPACK_STRIP_FILES OFF)
# The answers are meant to be heard; scanimage lists a scanner's option names for the presets;
# Qt's catalogues put its standard buttons in the user's language, as Notaro's own texts are;
# notaro-make-model --pictures reads TIFF and WebP pictures through Qt's plugins.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "orca, sane-utils, qt6-translations-l10n, qt6-image-formats-plugins")

# debian/changelog's newest entry must be the version packaged.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog NOTARO_CHANGELOG_TOP LIMIT_COUNT 1)
set(NOTARO_PACKAGE_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
if(NOT NOTARO_CHANGELOG_TOP MATCHES "^notaro \\(${NOTARO_PACKAGE_VERSION}\\) ")
  message(FATAL_ERROR "debian/changelog begins '${NOTARO_CHANGELOG_TOP}', not version ${NOTARO_PACKAGE_VERSION}")
endif()
find_program(NOTARO_STRIP NAMES strip REQUIRED)
get_property(NOTARO_DEBIAN_CHANGELOG GLOBAL PROPERTY NOTARO_DEBIAN_CHANGELOG)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/data/PackageStaging.cmake)
# Read by the staging script, which runs inside cpack.
set(CPACK_NOTARO_STRIP ${NOTARO_STRIP})
set(CPACK_NOTARO_CHANGELOG ${NOTARO_DEBIAN_CHANGELOG})
set(CPACK_NOTARO_OVERRIDES ${PROJECT_SOURCE_DIR}/debian/notaro.lintian-overrides)
include(CPack)
