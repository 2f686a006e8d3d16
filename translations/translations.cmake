# The languages the program speaks besides German, in which its texts are written: one
# translations/quorvel_<language>.ts each, compiled by lrelease and carried as
# :/i18n/quorvel_<language>.qm. Add a language here and its .ts file beside this one.
set(QUORVEL_LANGUAGES
    en
)

find_program(QUORVEL_LRELEASE lrelease HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
             /usr/lib/qt6/bin REQUIRED)
find_program(QUORVEL_LUPDATE lupdate HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
             /usr/lib/qt6/bin)

set(translation_files)
foreach(language IN LISTS QUORVEL_LANGUAGES)
    set(ts ${PROJECT_SOURCE_DIR}/translations/quorvel_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/quorvel_${language}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/i18n
        COMMAND ${QUORVEL_LRELEASE} -silent -removeidentical ${ts} -qm ${qm}
        DEPENDS ${ts}
        COMMENT "Compiling the ${language} translation")
    list(APPEND translation_files ${qm})
endforeach()
qt_add_resources(quorvel_resources "translations"
    PREFIX "/i18n"
    BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
    FILES ${translation_files}
)

# `cmake --build build --target update-translations` brings every .ts file up to date with the
# texts in the code; a translator then fills in what is new.
if(QUORVEL_LUPDATE)
    list(TRANSFORM QUORVEL_LANGUAGES
         REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/translations/quorvel_\\1.ts"
         OUTPUT_VARIABLE ts_files)
    add_custom_target(update-translations
        COMMAND ${QUORVEL_LUPDATE} -silent -locations none -no-obsolete -source-language de
                about app drawing meter platform -ts ${ts_files}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        VERBATIM)
endif()
