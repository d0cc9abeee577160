# Helpers shared by the build files of the layers, subsystems, tests, fuzz targets and benchmarks.

function(halcyra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(HALCYRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# halcyra_library(NAME DIR dir [DEPS targets...]): a static library of every .cpp below dir.
# A folder without sources yet becomes an interface library, so dependants link all the same.
function(halcyra_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    halcyra_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
