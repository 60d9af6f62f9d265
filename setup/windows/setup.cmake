# The Windows packages: the ZIP (unpack anywhere) and the setup program
# (Quillmere-<version>-win64-setup.exe, built by CPack's NSIS generator with our own
# template, NSIS.template.in beside this file). Included by cmake/QuillmereInstall.cmake.

# The names of pens and tablets come from libwacom's data, where the build had it.
set(QUILLMERE_LIBWACOM_LICENCE_LINE "")
if(IS_DIRECTORY "${QUILLMERE_LIBWACOM_DATA}")
  set(QUILLMERE_LIBWACOM_LICENCE_LINE "  libwacom's data             MIT licence\n")
endif()
# The licence page of the setup, also installed with the licence texts.
configure_file(${CMAKE_CURRENT_LIST_DIR}/licence.txt.in ${PROJECT_BINARY_DIR}/setup/Quillmere-licence.txt @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/setup/Quillmere-licence.txt DESTINATION licenses)

# The side panel of the first and last pages, rendered from the program's icon by the
# build machine's Qt Svg where the build has the renderer (the cross build); without
# it the setup shows NSIS's own panel.
if(TARGET quillmere_artwork_renderer)
  set(Panel ${PROJECT_BINARY_DIR}/setup/panel.bmp)
  add_custom_command(OUTPUT ${Panel}
    COMMAND ${CMAKE_BINARY_DIR}/artwork_renderer/render_artwork --panel
            ${PROJECT_SOURCE_DIR}/app/resources/quillmere.svg ${Panel} 164x314
    DEPENDS quillmere_artwork_renderer ${CMAKE_BINARY_DIR}/artwork_renderer/render_artwork
            ${PROJECT_SOURCE_DIR}/app/resources/quillmere.svg
    COMMENT "Rendering the setup program's side panel"
    VERBATIM)
  add_custom_target(quillmere_setup_panel ALL DEPENDS ${Panel})
  set(CPACK_QUILLMERE_PANEL ${Panel})
endif()

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Quillmere)
set(CPACK_PACKAGE_VENDOR ${QUILLMERE_PUBLISHER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quillmere)
set(CPACK_PACKAGE_FILE_NAME Quillmere-${PROJECT_VERSION}-win64)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/setup/Quillmere-licence.txt)
# CPack looks for NSIS.template.in here before its own.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
# Read by the template.
set(CPACK_QUILLMERE_VERSION_NUMBERS ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
set(CPACK_QUILLMERE_COPYRIGHT ${QUILLMERE_COPYRIGHT})
set(CPACK_QUILLMERE_TEXTS ${CMAKE_CURRENT_LIST_DIR}/texts)
set(CPACK_QUILLMERE_ICON ${PROJECT_SOURCE_DIR}/app/windows/quillmere.ico)
# The setup program's name ends in -setup; the ZIP's does not.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_names.cmake)
include(CPack)
