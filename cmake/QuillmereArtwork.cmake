# quillmere_add_artwork(<target> DIRECTORY <folder of the SVGs> PICTURES <name:WxH[,WxH…]>…)
# Embeds the artwork in <target> under ":/icons". With Qt Svg: the SVGs themselves.
# Without (the Windows cross build): PNGs rendered on the build machine at every size
# listed, times the scales the program supports, as ":/icons/<name>/<W>x<H>.png".
set(QUILLMERE_ARTWORK_SCALES 100 125 150 200)

function(quillmere_add_artwork Target)
  cmake_parse_arguments(ARG "" "DIRECTORY" "PICTURES" ${ARGN})
  set(Files)
  if(TARGET Qt6::Svg)
    foreach(Picture ${ARG_PICTURES})
      string(REGEX REPLACE ":.*" "" Name ${Picture})
      list(APPEND Files ${ARG_DIRECTORY}/${Name}.svg)
    endforeach()
    qt_add_resources(${Target} quillmere_artwork PREFIX "/icons" BASE ${ARG_DIRECTORY} FILES ${Files})
    return()
  endif()

  include(ExternalProject)
  set(RendererDir ${CMAKE_BINARY_DIR}/artwork_renderer)
  # Built for the build machine: no toolchain file, the build machine's Qt.
  ExternalProject_Add(quillmere_artwork_renderer
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/app/windows/artwork_renderer
    BINARY_DIR ${RendererDir}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    # Its own build decides whether its sources changed.
    BUILD_ALWAYS TRUE
    BUILD_BYPRODUCTS ${RendererDir}/render_artwork)
  set(OutputDir ${CMAKE_CURRENT_BINARY_DIR}/artwork)
  foreach(Picture ${ARG_PICTURES})
    string(REGEX REPLACE ":.*" "" Name ${Picture})
    string(REGEX REPLACE ".*:" "" BaseSizes ${Picture})
    string(REPLACE "," ";" BaseSizes ${BaseSizes})
    set(Sizes)
    foreach(Base ${BaseSizes})
      string(REGEX MATCH "^([0-9]+)x([0-9]+)$" Matched ${Base})
      foreach(Scale ${QUILLMERE_ARTWORK_SCALES})
        math(EXPR Width "(${CMAKE_MATCH_1} * ${Scale} + 50) / 100")
        math(EXPR Height "(${CMAKE_MATCH_2} * ${Scale} + 50) / 100")
        list(APPEND Sizes ${Width}x${Height})
      endforeach()
    endforeach()
    list(REMOVE_DUPLICATES Sizes)
    set(Outputs)
    foreach(Size ${Sizes})
      list(APPEND Outputs ${OutputDir}/${Name}/${Size}.png)
    endforeach()
    add_custom_command(OUTPUT ${Outputs}
      COMMAND ${RendererDir}/render_artwork ${ARG_DIRECTORY}/${Name}.svg ${OutputDir}/${Name} ${Sizes}
      DEPENDS quillmere_artwork_renderer ${RendererDir}/render_artwork ${ARG_DIRECTORY}/${Name}.svg
      COMMENT "Rendering ${Name}.svg to PNG"
      VERBATIM)
    list(APPEND Files ${Outputs})
  endforeach()
  qt_add_resources(${Target} quillmere_artwork PREFIX "/icons" BASE ${OutputDir} FILES ${Files})
endfunction()
