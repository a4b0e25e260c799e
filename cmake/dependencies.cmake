# Every library comes from Debian 12; tools/install-packages lists the packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmp)
if(ASTERON_SERVER_ONLY)
    return()
endif()

# The client's, and its tests'. The tests' own HTTP peers and clients come from cpp-httplib.
find_package(CURL REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
