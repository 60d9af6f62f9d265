# quillmere_add_test(<name> SOURCES <files…> LIBRARIES <targets…> [QT] [DPIS <dpi…>])
# One GoogleTest program whose cases CTest lists one by one (natively). QT programs get a
# QApplication on the offscreen platform before the tests run. With DPIS, every
# case runs once per resolution, the test's screen set to it (--screen-dpi).
function(quillmere_add_test Name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBRARIES;DPIS" ${ARGN})
  add_executable(${Name} ${ARG_SOURCES})
  target_link_libraries(${Name} PRIVATE ${ARG_LIBRARIES} GTest::gmock)
  if(ARG_QT)
    target_link_libraries(${Name} PRIVATE quillmere_qt_test_main Qt6::Test)
  else()
    target_link_libraries(${Name} PRIVATE GTest::gmock_main)
  endif()
  # The test code itself is compiled without optimisation, which halves its build
  # time; the units under test keep the build's own flags.
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${Name} PRIVATE -O0)
  endif()
  target_compile_definitions(${Name} PRIVATE
    QUILLMERE_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    QUILLMERE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(CMAKE_CROSSCOMPILING)
    # Under an emulator every start is costly: one test per program, its cases in its output.
    # The window tests map and unmap real windows hundreds of times there, which takes
    # many minutes on a busy machine.
    if(NOT ARG_DPIS)
      add_test(NAME ${Name} COMMAND ${Name})
      set_tests_properties(${Name} PROPERTIES TIMEOUT 2400)
    endif()
    foreach(Dpi IN LISTS ARG_DPIS)
      add_test(NAME ${Name}.at${Dpi}dpi COMMAND ${Name} --screen-dpi=${Dpi})
      set_tests_properties(${Name}.at${Dpi}dpi PROPERTIES TIMEOUT 600)
    endforeach()
    return()
  endif()
  if(NOT ARG_DPIS)
    gtest_discover_tests(${Name}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
  endif()
  foreach(Dpi IN LISTS ARG_DPIS)
    gtest_discover_tests(${Name}
      TEST_SUFFIX ".at${Dpi}dpi"
      EXTRA_ARGS "--screen-dpi=${Dpi}"
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
  endforeach()
endfunction()
