# cpack -G DEB (in the build folder): riffbreak_<version>_<arch>.deb with the layout of
# cmake/Install.cmake under /usr. The libraries' packages come from the executable's links
# (dpkg-shlibdeps); what the game opens at run time without linking it is declared here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME riffbreak)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Riffbreak team")
set(CPACK_PACKAGE_CONTACT "The Riffbreak team <team@riffbreak.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ball-shooting brick breaker with guitar music")
set(CPACK_PACKAGE_DESCRIPTION
    "Aim, release a volley of balls and break every brick of the level before the
field reaches the bottom. 1000 levels, gems, ball skins, daily rewards, a piggy
bank, a pass, unlockable guitar tracks and 16 languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://riffbreak.app")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts of the 16 languages are found by file name or fontconfig, never linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk")
# Links and store pages open in the browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# The data folder under /usr/share/games is read-only: nothing to do on install or removal but
# what dpkg's own triggers do (menus, icon caches).
include(CPack)
