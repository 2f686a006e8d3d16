# The program's version and desktop id for its code: #include "resources/Version.h".
set(generated ${PROJECT_BINARY_DIR}/generated)
configure_file(Version.h.in ${generated}/resources/Version.h @ONLY)
add_library(quorvel_version INTERFACE)
target_include_directories(quorvel_version INTERFACE ${generated})
