# Runs quorvel-render (PROGRAM) in each language against the pictures in REFERENCES.
set(work ${CMAKE_CURRENT_BINARY_DIR}/render_language)
file(MAKE_DIRECTORY ${work})

function(render output)
    execute_process(COMMAND ${ARGN} --reading -1.999 --background white --size 100 --range 7
                            --output ${work}/${output}
                    RESULT_VARIABLE result ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${ARGN}: ${error}")
    endif()
endfunction()

render(default-C.png ${PROGRAM})
render(de.png ${CMAKE_COMMAND} -E env LANG=en_US.UTF-8 ${PROGRAM} --language de)
render(en.png ${PROGRAM} --language en)
render(default-en.png ${CMAKE_COMMAND} -E env LANG=en_US.UTF-8 ${PROGRAM})

foreach(german default-C.png de.png)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${work}/${german}
                            ${REFERENCES}/Durchgang-white-100.png RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${german} differs from the German picture of before")
    endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${work}/en.png
                        ${REFERENCES}/Durchgang-white-100.png RESULT_VARIABLE differs)
if(NOT differs)
    message(FATAL_ERROR "--language en shows the German unit text")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${work}/en.png ${work}/default-en.png
                RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "an English desktop does not draw what --language en draws")
endif()

# --range takes the entry texts of every language, whichever is in use.
execute_process(COMMAND ${PROGRAM} --language de --range Continuity --output ${work}/c.png
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "--range does not take the English entry text in German")
endif()
execute_process(COMMAND ${PROGRAM} --language fr --output ${work}/f.png
                RESULT_VARIABLE result ERROR_VARIABLE error)
if(result EQUAL 0 OR NOT error MATCHES "unknown language \"fr\"")
    message(FATAL_ERROR "--language fr: ${error}")
endif()
