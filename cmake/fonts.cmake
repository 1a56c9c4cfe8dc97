# Reads resources/fonts.tsv, the font faces the window names and what shows
# each of them, into
#   TIMERULER_FONTS                the program's names of the faces (Kai, ...)
#   TIMERULER_FONT_<name>_FACE     each face as Windows names it
#   TIMERULER_FONT_<name>_STANDIN  the free face that stands in for it
#   TIMERULER_FONT_PACKAGES        the stand-ins' Debian packages, each once,
#                                  in the table's order
# A change to the table configures the build again.
set(_fonts_table ${PROJECT_SOURCE_DIR}/resources/fonts.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_fonts_table})
file(STRINGS ${_fonts_table} _fonts_lines REGEX "^[^#]")
set(TIMERULER_FONTS)
set(TIMERULER_FONT_PACKAGES)
foreach(_line IN LISTS _fonts_lines)
  string(REPLACE "\t" ";" _fields "${_line}")
  list(LENGTH _fields _count)
  if(NOT _count EQUAL 5 OR _line MATCHES "[\"\\\\]")
    message(FATAL_ERROR "resources/fonts.tsv: not five fields separated by tabs, "
                        "without quotes or backslashes: ${_line}")
  endif()
  list(GET _fields 0 _name)
  list(GET _fields 1 _face)
  list(GET _fields 2 _standin)
  list(GET _fields 3 _package)
  if(NOT _name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "resources/fonts.tsv: the name ${_name} is no C++ name")
  endif()
  list(APPEND TIMERULER_FONTS ${_name})
  set(TIMERULER_FONT_${_name}_FACE "${_face}")
  set(TIMERULER_FONT_${_name}_STANDIN "${_standin}")
  list(APPEND TIMERULER_FONT_PACKAGES ${_package})
endforeach()
list(REMOVE_DUPLICATES TIMERULER_FONT_PACKAGES)
