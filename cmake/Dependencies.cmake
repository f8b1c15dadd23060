# Third-party libraries, all from Debian's packages (see packages.txt).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(BZip2 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(Boost 1.81 REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(GUMBO IMPORTED_TARGET gumbo)
find_library(LITEHTML_LIBRARY litehtml)
find_path(RAPIDJSON_INCLUDE rapidjson/document.h REQUIRED)
find_path(GLM_INCLUDE glm/glm.hpp REQUIRED)

# What the game's own headers may expose: the standard library, fmt, rapidjson, glm.
add_library(pintavo_thirdparty_public INTERFACE)
target_include_directories(pintavo_thirdparty_public SYSTEM INTERFACE ${RAPIDJSON_INCLUDE} ${GLM_INCLUDE})
target_compile_definitions(pintavo_thirdparty_public INTERFACE RAPIDJSON_HAS_STDSTRING=1 GLM_FORCE_CXX17)
target_link_libraries(pintavo_thirdparty_public INTERFACE fmt::fmt Threads::Threads)
add_library(pintavo::thirdparty_public ALIAS pintavo_thirdparty_public)

# What stays inside .cpp files: SDL, GL, curl, Beast, archives, XML, digests.
add_library(pintavo_thirdparty_private INTERFACE)
target_include_directories(pintavo_thirdparty_private SYSTEM INTERFACE ${Boost_INCLUDE_DIRS})
target_link_libraries(pintavo_thirdparty_private INTERFACE PkgConfig::SDL2 PkgConfig::GLES PkgConfig::LIBZIP
  PkgConfig::PUGIXML CURL::libcurl BZip2::BZip2 OpenSSL::SSL OpenSSL::Crypto)
if(LITEHTML_LIBRARY AND GUMBO_FOUND)
  target_link_libraries(pintavo_thirdparty_private INTERFACE ${LITEHTML_LIBRARY} PkgConfig::GUMBO)
  target_compile_definitions(pintavo_thirdparty_private INTERFACE PINTAVO_HAVE_LITEHTML=1)
endif()
add_library(pintavo::thirdparty_private ALIAS pintavo_thirdparty_private)

# cpp-httplib: Debian ships it as a compiled library. The local service and the
# tests' loopback servers use it; the game does not.
if(NOT TARGET PkgConfig::HTTPLIB)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()

# JNI: the bridge to the phone's side. The library needs only the headers; the
# tests start a real JVM and so link libjvm.
if(EXISTS /usr/lib/jvm/default-java AND NOT DEFINED ENV{JAVA_HOME})
  set(JAVA_HOME /usr/lib/jvm/default-java)
endif()
find_package(JNI REQUIRED)
find_package(Java REQUIRED COMPONENTS Development)
target_include_directories(pintavo_thirdparty_private SYSTEM INTERFACE ${JNI_INCLUDE_DIRS})
