# Every third-party dependency, found once and exposed as imported targets.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(BZip2 REQUIRED)
find_package(JPEG REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(LUAJIT REQUIRED IMPORTED_TARGET luajit)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SPEEX REQUIRED IMPORTED_TARGET speex)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)

# lua-cjson is linked statically into the host; shared-library builds take its shared form, since the
# archive is not position-independent.
if(HALCYRA_SHARED_LIBS)
  find_library(LUA_CJSON NAMES liblua5.1-cjson.so REQUIRED)
else()
  find_library(LUA_CJSON NAMES liblua5.1-cjson.a REQUIRED)
endif()
add_library(halcyra_dep_cjson INTERFACE)
target_link_libraries(halcyra_dep_cjson INTERFACE ${LUA_CJSON} PkgConfig::LUAJIT)

# Header-only libraries, included as system headers so their warnings stay theirs.
add_library(halcyra_dep_asio INTERFACE)
target_compile_definitions(halcyra_dep_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(halcyra_dep_asio INTERFACE Threads::Threads)
# Asio's fences are sound; g++ only warns that ThreadSanitizer cannot model them.
if(HALCYRA_SANITIZE MATCHES "thread")
  target_compile_options(halcyra_dep_asio INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
endif()
add_library(halcyra_dep_stb INTERFACE)
target_include_directories(halcyra_dep_stb SYSTEM INTERFACE /usr/include/stb)

if(HALCYRA_TESTS)
  find_package(GTest REQUIRED)
endif()
if(HALCYRA_BENCH)
  find_package(benchmark REQUIRED)
endif()
