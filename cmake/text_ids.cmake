# Turns each table assets/text/interface/<topic>.tsv into the header "texts/<topic>.h", which names the table's ids:
# the row "220<tab>HireFor<tab>..." becomes TextId::HireFor. So the code cannot name a text that does not exist.
set(GENERATED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/generated)

file(GLOB text_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/text/interface/*.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${text_tables})

foreach(table IN LISTS text_tables)
    cmake_path(GET table STEM topic)
    file(READ ${table} content)
    string(REGEX MATCHALL "\n[0-9]+\t[A-Za-z0-9]+" rows "\n${content}")
    list(TRANSFORM rows REPLACE "\n([0-9]+)\t(.+)" "inline constexpr int \\2 = \\1@")
    list(JOIN rows "\n" constants)
    string(REPLACE "@" ";" constants "${constants}")
    file(CONFIGURE OUTPUT ${GENERATED_INCLUDE_DIR}/texts/${topic}.h CONTENT
         "// Generated from ${topic}.tsv.\n#pragma once\n\nnamespace game::TextId {\n${constants}\n}\n")
endforeach()
