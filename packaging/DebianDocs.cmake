# Run by cpack on the staged package tree, after the install and before the .deb is made:
# what dh_installdocs, dh_installchangelogs and dh_compress do for a Debian package.
set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${usr}/share/doc/${CPACK_PACKAGE_NAME})

file(COPY ${CPACK_QUORVEL_PACKAGING_DIR}/copyright DESTINATION ${doc}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                           WORLD_READ WORLD_EXECUTE)

# gzip -9n: the best compression and no name or time stamp, so that builds are reproducible.
function(compress source target)
    execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${target} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip failed on ${source}")
    endif()
    file(CHMOD ${target} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

# The version has no Debian revision, so this is a native package: its changelog is
# changelog.gz rather than changelog.Debian.gz.
compress(${CPACK_QUORVEL_PACKAGING_DIR}/changelog ${doc}/changelog.gz)

file(GLOB pages ${usr}/share/man/man*/*.[1-9] ${usr}/share/man/*/man*/*.[1-9])
foreach(page IN LISTS pages)
    compress(${page} ${page}.gz)
    file(REMOVE ${page})
endforeach()
