# Runs lupdate over the sources into a copy of every .ts file, exactly as update_translations does,
# and fails when a copy comes out different from the file in the repository.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT_SETTINGS} -DOUT_FILE=${WORK_DIR}/project.json
                        -P ${PROJECT_GENERATOR}
                COMMAND_ERROR_IS_FATAL ANY)
set(out_of_step)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(COPY_FILE ${ts} ${WORK_DIR}/${name})
    execute_process(COMMAND ${LUPDATE} ${LUPDATE_OPTIONS} -project ${WORK_DIR}/project.json -ts ${WORK_DIR}/${name}
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ts} ${WORK_DIR}/${name} RESULT_VARIABLE differs)
    if(differs)
        execute_process(COMMAND diff -u ${ts} ${WORK_DIR}/${name})
        list(APPEND out_of_step ${name})
    endif()
endforeach()
if(out_of_step)
    message(FATAL_ERROR "Out of step with the sources: ${out_of_step}. Run the target update_translations, "
                        "then give every new text its translation.")
endif()
