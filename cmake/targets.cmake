# The project's libraries and programs. Each one compiles with the project's
# warnings (cmake/warnings.cmake) and finds the project's headers by their path
# from the top directory ("catalogue/conversion_catalogue.hpp"), also where
# another project adds this tree (the benchmark's).
include_guard(GLOBAL)

# zelkamo_target_options(TARGET): what the two functions below give each
# target: the top directory as include root (passed on to a library's users)
# and the warnings.
function(zelkamo_target_options target)
  cmake_path(GET CMAKE_CURRENT_FUNCTION_LIST_DIR PARENT_PATH top)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${top})
    return()
  endif()
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${top})
  else()
    target_include_directories(${target} PUBLIC ${top})
  endif()
  target_link_libraries(${target} PRIVATE zelkamo_warnings)
endfunction()

# zelkamo_refuse_unknown_arguments(CALL WORD...): stops the configuration when
# a call holds words that its function does not know (a misspelt keyword).
function(zelkamo_refuse_unknown_arguments call)
  if(ARGN)
    message(FATAL_ERROR "${call}: unknown arguments ${ARGN}")
  endif()
endfunction()

# zelkamo_library(NAME [STATIC | OBJECT | INTERFACE] [SOURCES file...]
#                 [PUBLIC lib...] [PRIVATE lib...]): a library of the project.
# PUBLIC links are passed on to the library's users, as CMake's PUBLIC does;
# an INTERFACE library has no sources, and its PUBLIC links are its interface.
function(zelkamo_library name)
  cmake_parse_arguments(ARG "STATIC;OBJECT;INTERFACE" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  zelkamo_refuse_unknown_arguments("zelkamo_library(${name})" ${ARG_UNPARSED_ARGUMENTS})
  if(ARG_INTERFACE)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
  else()
    set(type)
    if(ARG_STATIC)
      set(type STATIC)
    elseif(ARG_OBJECT)
      set(type OBJECT)
    endif()
    add_library(${name} ${type} ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  endif()
  zelkamo_target_options(${name})
endfunction()

# zelkamo_executable(NAME SOURCES file... [LIBS lib...]): a program of the
# project (the converter, a test, a tool of the tests, the benchmark).
function(zelkamo_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  zelkamo_refuse_unknown_arguments("zelkamo_executable(${name})" ${ARG_UNPARSED_ARGUMENTS})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  zelkamo_target_options(${name})
endfunction()
