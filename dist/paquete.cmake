# What the Debian packages share: `cpack -G DEB` in the build folder writes one package a
# component, each nublerio*_<version>_<arch>.deb with the Debian games layout. The window
# game is the unnamed component (package nublerio, dist/CMakeLists.txt); the terminal game
# is "texto" (package nublerio-texto, dist/texto.cmake).
set(NUBLERIO_MANTENEDOR "Zarpolin Juegos <nublerio@zarpolinjuegos.com>"
    CACHE STRING "Maintainer of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nublerio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zarpolin Juegos")
set(CPACK_PACKAGE_CONTACT ${NUBLERIO_MANTENEDOR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${NUBLERIO_MANTENEDOR})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.zarpolinjuegos.com)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The first line of both descriptions: CPack puts this one before each.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Spanish text adventure: get out of a haunted house")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME nublerio)
