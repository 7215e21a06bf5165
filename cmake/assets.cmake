# Bakes assets/ into <build>/assets. The baker runs in every build and works out for itself what has changed.
add_custom_target(assets ALL COMMAND baker COMMENT "Baking assets" VERBATIM)

add_custom_target(contact-sheets
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${PROJECT_BINARY_DIR}/contact-sheets
    COMMAND baker contact-sheets
    VERBATIM)
add_dependencies(contact-sheets assets)

include(GNUInstallDirs)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/strawbane
        PATTERN .ledger.json EXCLUDE)
