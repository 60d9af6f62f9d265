# The windows preset's toolchain: MinGW-w64 (cmake/mingw-w64-x86_64.cmake) under the
# Qt that scripts/build-qt-windows keeps in its cache, with pugixml, GoogleTest and
# SimpleIni built beside it by the same script.
if(NOT QUILLMERE_QT_WINDOWS_PREFIX OR NOT QUILLMERE_WINDOWS_THIRDPARTY_PREFIX)
  execute_process(
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/build-qt-windows --where
    OUTPUT_VARIABLE QuillmereWhere OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE QuillmereWhereResult)
  if(NOT QuillmereWhereResult EQUAL 0)
    message(FATAL_ERROR "Qt for Windows is not in the cache yet: run scripts/build-qt-windows first")
  endif()
  string(REPLACE "\n" ";" QuillmereWhere "${QuillmereWhere}")
  list(GET QuillmereWhere 0 QUILLMERE_QT_WINDOWS_PREFIX)
  list(GET QuillmereWhere 1 QUILLMERE_WINDOWS_THIRDPARTY_PREFIX)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUILLMERE_QT_WINDOWS_PREFIX QUILLMERE_WINDOWS_THIRDPARTY_PREFIX)

set(QT_CHAINLOAD_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
include(${QUILLMERE_QT_WINDOWS_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake)
list(APPEND CMAKE_FIND_ROOT_PATH ${QUILLMERE_WINDOWS_THIRDPARTY_PREFIX})

# Qt's DLLs use the shared MinGW runtime; the program shares it, so one C++ runtime
# and one exception unwinder serve the whole process.
set(CMAKE_EXE_LINKER_FLAGS_INIT "")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "")
