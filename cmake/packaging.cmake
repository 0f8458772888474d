# Debian package of the installed library (cpack -G DEB): header, library, CMake and pkg-config
# files, and the datelib tool with its man page. Configure with -DCMAKE_INSTALL_PREFIX=/usr so that libdir takes Debian's multiarch form.
set(CPACK_PACKAGE_NAME libdatelib-dev)
set(CPACK_PACKAGE_VENDOR "datelib")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "C++20 calendar date value class (development files)")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "A Date value that keeps a running day count and its month, day and year\n"
  "together over the Julian and Gregorian calendars, from 4713 B.C.E. to 32767.\n"
  "It parses and writes dates as text, moves them by days, weeks, months and\n"
  "years, answers calendar questions and converts to and from std::chrono.\n"
  "This package holds the header, the library, the files for CMake's\n"
  "find_package and for pkg-config, and the datelib command-line tool: month\n"
  "grids with the national reforms' gaps, conversions between Date's calendar,\n"
  "the proleptic Julian and Gregorian calendars, ISO 8601, JDN and MJD, and date\n"
  "arithmetic, on arguments or on standard input.")
set(CPACK_PACKAGE_CONTACT "datelib maintainers <maintainers@users.noreply.c-seed-0fb898ec.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
# The tool (and a shared build's libdatelib.so) runs on the system's libraries: dpkg-shlibdeps
# (dpkg-dev) computes what the package depends on.
if(BUILD_SHARED_LIBS OR DATELIB_BUILD_TOOL)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "g++ (>= 4:12) | clang (>= 1:14), cmake (>= 3.25), pkg-config")

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-.*/" "/out/")
include(CPack)
