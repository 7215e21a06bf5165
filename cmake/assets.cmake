# The game carries its own copies of the system's fonts, from the packages fonts-nanum, fonts-tlwg-loma-otf and, for
# emoji, fonts-noto-color-emoji; and, for the letters and symbols that those lack, from fonts-noto-core and, for
# Chinese, fonts-droid-fallback.
foreach(face NanumSquareRoundB.ttf NanumBarunGothicBold.ttf Loma-Bold.otf NotoColorEmoji.ttf NotoSans-Regular.ttf
             NotoSansArabic-Regular.ttf NotoSansHebrew-Regular.ttf NotoSansSymbols-Regular.ttf NotoSansSymbols2-Regular.ttf
             DroidSansFallbackFull.ttf)
    find_file(FONT_${face} ${face} PATH_SUFFIXES share/fonts/truetype/nanum share/fonts/opentype/tlwg
              share/fonts/truetype/noto share/fonts/truetype/droid REQUIRED)
    list(APPEND fonts ${FONT_${face}})
endforeach()

# Bakes assets/ into <build>/assets. The baker runs in every build and works out for itself what has changed.
add_custom_target(assets ALL
    COMMAND baker
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/assets/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${fonts} ${PROJECT_BINARY_DIR}/assets/fonts
    COMMENT "Baking assets"
    VERBATIM)

add_custom_target(contact-sheets
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${PROJECT_BINARY_DIR}/contact-sheets
    COMMAND baker contact-sheets
    VERBATIM)
add_dependencies(contact-sheets assets)

# The ledger is the baker's own, and the fitting pictures are only for the contact sheets.
include(GNUInstallDirs)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/strawbane
        PATTERN .ledger.json EXCLUDE PATTERN fitting EXCLUDE)
