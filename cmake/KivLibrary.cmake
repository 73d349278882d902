# kiv_library(<name> [DEPENDS <targets>...])
# Builds one subsystem library from the *.cpp files of the calling folder
# (files ending in _test.cpp excluded). New source files are picked up at the
# next build without editing any CMakeLists.txt.
function(kiv_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# kiv_tests(<subsystem> [QT] DEPENDS <targets>...)
# One GoogleTest executable per folder under tests/, from its *_test.cpp files.
# QT: the tests run with a QApplication on the offscreen platform.
function(kiv_tests name)
  cmake_parse_arguments(ARG "QT" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  if(ARG_QT)
    target_link_libraries(${name}_tests PRIVATE ${ARG_DEPENDS} kiv_qt_test_main GTest::gtest Qt6::Widgets)
    set(env "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${name}_tests PRIVATE ${ARG_DEPENDS} GTest::gtest_main GTest::gmock)
    set(env "")
  endif()
  target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  # Pictures and other output a test keeps for a look go to its build folder.
  target_compile_definitions(${name}_tests PRIVATE KIV_TEST_OUTPUT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  gtest_discover_tests(${name}_tests
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "${env}"
    DISCOVERY_TIMEOUT 60)
endfunction()
