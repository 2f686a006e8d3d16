# The ranges for what cannot include drawing/RangeTable.h (resource lists, manual pages), read
# from its rows: QUORVEL_RANGE_ENTRIES (the list's texts) and QUORVEL_RANGE_PICTURES (the knob
# pictures' file names), in table order.
set(range_table ${PROJECT_SOURCE_DIR}/drawing/RangeTable.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${range_table})
file(STRINGS ${range_table} range_rows
     REGEX "^    {QT_TRANSLATE_NOOP\\(\"Quorvel\", \"[^\"]+\"\\), \"[^\"]+\", \"[^\"]+\", ")
set(QUORVEL_RANGE_ENTRIES)
set(QUORVEL_RANGE_PICTURES)
foreach(row IN LISTS range_rows)
    string(REGEX MATCH "^    {QT_TRANSLATE_NOOP\\(\"Quorvel\", \"([^\"]+)\"\\), \"[^\"]+\", \"([^\"]+)\""
           _ "${row}")
    list(APPEND QUORVEL_RANGE_ENTRIES "${CMAKE_MATCH_1}")
    list(APPEND QUORVEL_RANGE_PICTURES "${CMAKE_MATCH_2}")
endforeach()
if(NOT QUORVEL_RANGE_ENTRIES)
    message(FATAL_ERROR "no ranges found in ${range_table}")
endif()
