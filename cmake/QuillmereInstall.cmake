# What `cmake --install` puts where, and the Windows packages (cpack -G ZIP, cpack -G NSIS).
# Linux: the program and its command line, its .desktop entry, the MIME type of its
# curve files, its SVG icon and the README in the usual places.
# Windows: one folder holding quillmere.exe, quillmere-cli.exe, the Qt DLLs and plugins it loads, the
# MinGW runtime, the README and the licence texts of what it is built from. The build
# folder's bin/ gets the same DLLs and plugins, so the programs there run as built.
if(NOT WIN32)
  include(GNUInstallDirs)
  install(TARGETS quillmere quillmere-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES app/linux/quillmere.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # The .desktop entry opens curve files; this names their type by the .qmcurve ending.
  install(FILES app/linux/quillmere-curve.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME quillmere.xml)
  install(FILES app/resources/quillmere.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The README is also the program's homepage (ShippedReadmePath()).
  install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
  return()
endif()

install(TARGETS quillmere quillmere-cli RUNTIME DESTINATION .)
install(FILES README.md DESTINATION .)

set(QuillmereQtLibraries Qt6::Core Qt6::Gui Qt6::Widgets)
# Plugin targets and the folders Qt looks for them in beside the program.
set(QuillmereQtPlugins
  Qt6::QWindowsIntegrationPlugin platforms
  Qt6::QWindowsVistaStylePlugin styles
  Qt6::QICOPlugin imageformats)
set(RuntimeCopies)
foreach(Library ${QuillmereQtLibraries} Qt6::Test)
  list(APPEND RuntimeCopies COMMAND ${CMAKE_COMMAND} -E copy_if_different
    $<TARGET_FILE:${Library}> ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/)
endforeach()
foreach(Library ${QuillmereQtLibraries})
  install(FILES $<TARGET_FILE:${Library}> DESTINATION .)
endforeach()
# The test programs use the offscreen platform where this Qt has it.
if(TARGET Qt6::QOffscreenIntegrationPlugin)
  list(APPEND RuntimeCopies COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/platforms
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>
            ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/platforms/)
endif()
while(QuillmereQtPlugins)
  list(POP_FRONT QuillmereQtPlugins Plugin Folder)
  if(TARGET ${Plugin})
    list(APPEND RuntimeCopies
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${Folder}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${Plugin}> ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${Folder}/)
    install(FILES $<TARGET_FILE:${Plugin}> DESTINATION ${Folder})
  endif()
endwhile()

# The MinGW runtime DLLs that Qt and the program import, wherever the compiler keeps them.
if(NOT MSVC)
  foreach(Dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${Dll}
      OUTPUT_VARIABLE DllPath OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${DllPath}" OR NOT EXISTS "${DllPath}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${Dll}")
    endif()
    get_filename_component(DllPath ${DllPath} REALPATH)
    list(APPEND RuntimeCopies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${DllPath} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/)
    install(FILES ${DllPath} DESTINATION .)
  endforeach()
endif()
# Qt's own catalogues, so its buttons and dialogs speak the program's language, in
# translations/ beside the program (i18n/translations.cpp looks there). The build
# machine's Qt is the same version, and a catalogue is the same file on every system.
find_path(QUILLMERE_QT_CATALOGUES qtbase_de.qm
  PATHS /usr/share/qt6/translations ${QT_HOST_PATH}/share/qt6/translations ${QT_HOST_PATH}/translations
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT QUILLMERE_QT_CATALOGUES)
  message(FATAL_ERROR "Qt's catalogues (qtbase_de.qm …) are missing: install qt6-translations-l10n")
endif()
list(APPEND RuntimeCopies COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations)
foreach(Language IN LISTS QUILLMERE_LANGUAGES)
  set(Catalogue ${QUILLMERE_QT_CATALOGUES}/qtbase_${Language}.qm)
  if(NOT EXISTS ${Catalogue})
    message(FATAL_ERROR "Qt has no catalogue for ${Language}: ${Catalogue}")
  endif()
  list(APPEND RuntimeCopies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${Catalogue}
    ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations/)
  install(FILES ${Catalogue} DESTINATION translations)
endforeach()
add_custom_target(quillmere_windows_runtime ALL ${RuntimeCopies} VERBATIM)

# Licence texts: Qt is LGPL 3 (which takes in the GPL 3's terms), pugixml,
# SimpleIni, nlohmann/json and libwacom's data are MIT; the MinGW runtime is GPL with the GCC runtime library exception.
set(LicenceSources
  "/usr/share/common-licenses/LGPL-3\;Qt-LGPL-3.txt"
  "/usr/share/common-licenses/GPL-3\;Qt-GPL-3.txt"
  "/usr/share/doc/qt6-base-dev/copyright\;Qt-copyright.txt"
  "/usr/share/doc/libpugixml-dev/copyright\;pugixml-copyright.txt"
  "/usr/share/doc/libsimpleini-dev/copyright\;SimpleIni-copyright.txt"
  "/usr/share/doc/nlohmann-json3-dev/copyright\;nlohmann-json-copyright.txt"
  "/usr/share/doc/gcc-mingw-w64-base/copyright\;MinGW-runtime-copyright.txt")
if(QUILLMERE_WINDOWS_THIRDPARTY_PREFIX)
  list(APPEND LicenceSources "${QUILLMERE_WINDOWS_THIRDPARTY_PREFIX}/share/licenses/pugixml/LICENSE.md\;pugixml-LICENSE.md")
endif()
# The names of pens and tablets are libwacom's data (MIT), where the build had it.
if(IS_DIRECTORY "${QUILLMERE_LIBWACOM_DATA}")
  list(APPEND LicenceSources "/usr/share/doc/libwacom-common/copyright\;libwacom-copyright.txt")
endif()
foreach(Entry ${LicenceSources})
  list(GET Entry 0 Source)
  list(GET Entry 1 Target)
  if(NOT EXISTS ${Source})
    message(FATAL_ERROR "The licence text ${Source} is missing; the package needs it")
  endif()
  install(FILES ${Source} DESTINATION licenses RENAME ${Target})
endforeach()

include(setup/windows/setup.cmake)
