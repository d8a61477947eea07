# make package: a Debian package of the install layout, its dependencies found by dpkg-shlibdeps
# from the libraries the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME notaro)
set(CPACK_PACKAGE_VENDOR ORVA)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tell which banknote lies on the scanner")
set(CPACK_PACKAGE_DESCRIPTION
    "Notaro tells a blind or low-vision person which banknote lies on their flatbed scanner, in a box the screen reader speaks. Command-line tools identify scans and make a currency's model from reference scans.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ORVA)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The answers are meant to be heard; scanimage lists a scanner's option names for the presets;
# Qt's catalogues put its standard buttons in the user's language, as Notaro's own texts are;
# notaro-make-model --pictures reads TIFF and WebP pictures through Qt's plugins.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "orca, sane-utils, qt6-translations-l10n, qt6-image-formats-plugins")
include(CPack)
