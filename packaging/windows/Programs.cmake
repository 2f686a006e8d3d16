# What makes quorvel.exe and quorvel-render.exe Windows programs of their own: icon, manifest and
# version resource, text drawn by FreeType as on Linux (qt.conf inside the program), and no DLLs.

set(windows_dir ${PROJECT_SOURCE_DIR}/packaging/windows)
set(QUORVEL_ICO ${PROJECT_BINARY_DIR}/quorvel.ico)
set(QUORVEL_MANIFEST ${windows_dir}/quorvel.manifest)

find_program(QUORVEL_SYSTEM_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(icon_pictures)
foreach(size 32 48 128 256)
    list(APPEND icon_pictures ${PROJECT_SOURCE_DIR}/resources/icons/quorvel-${size}.png)
endforeach()
add_custom_command(OUTPUT ${QUORVEL_ICO}
    COMMAND ${QUORVEL_SYSTEM_PYTHON} ${windows_dir}/make_ico.py ${QUORVEL_ICO} ${icon_pictures}
    DEPENDS ${windows_dir}/make_ico.py ${icon_pictures}
    COMMENT "Making the program icon"
    VERBATIM)
add_custom_target(quorvel_icon DEPENDS ${QUORVEL_ICO})

foreach(program quorvel quorvel-render)
    if(program STREQUAL quorvel)
        set(QUORVEL_FILE_DESCRIPTION "Quorvel")
    else()
        set(QUORVEL_FILE_DESCRIPTION "Quorvel command-line renderer")
    endif()
    set(QUORVEL_FILE_NAME ${program}.exe)
    configure_file(${windows_dir}/program.rc.in ${PROJECT_BINARY_DIR}/${program}.rc @ONLY)
    target_sources(${program} PRIVATE ${PROJECT_BINARY_DIR}/${program}.rc)
    add_dependencies(${program} quorvel_icon)
    set_source_files_properties(${PROJECT_BINARY_DIR}/${program}.rc PROPERTIES
                                OBJECT_DEPENDS "${QUORVEL_ICO};${QUORVEL_MANIFEST}")
    qt_add_resources(${program} "qt_conf" PREFIX "/qt/etc" BASE ${windows_dir}
                     FILES ${windows_dir}/qt.conf)
endforeach()

# The two programs lie at the top of the build folder, beside the installer and the .zip.
set_target_properties(quorvel quorvel-render PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
