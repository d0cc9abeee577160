# Helpers shared by the build files of the layers, subsystems, tests, fuzz targets and benchmarks.

function(halcyra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(HALCYRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# halcyra_static_library(NAME SOURCES... DEPS targets...): the sources as the archive NAME_archive,
# used through NAME, which links the whole archive. Classes register themselves with the engine's
# type registry from static initialisers, so a source file that nothing names must still be linked.
function(halcyra_static_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(HALCYRA_SHARED_LIBS)
    add_library(${name}_archive SHARED ${ARG_SOURCES})
  else()
    add_library(${name}_archive STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name}_archive PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name}_archive PUBLIC ${ARG_DEPS})
  halcyra_warnings(${name}_archive)
  add_library(${name} INTERFACE)
  if(HALCYRA_SHARED_LIBS)
    target_link_libraries(${name} INTERFACE ${name}_archive)
  else()
    target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_archive>")
  endif()
endfunction()

# halcyra_library(NAME DIR dir [DEPS targets...]): a library of every .cpp below dir.
# A folder without sources yet becomes an interface library, so dependants link all the same.
function(halcyra_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(sources)
    halcyra_static_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
