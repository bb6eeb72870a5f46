# Adds every direct sub-folder of DIR that has a CMakeLists.txt, in name order.
function(merovin_add_subdirectories dir)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY ${dir}/${child} AND EXISTS ${dir}/${child}/CMakeLists.txt)
            add_subdirectory(${dir}/${child})
        endif()
    endforeach()
endfunction()

# merovin_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [ENV VAR=value ...] [LABELS l1 l2])
# One GoogleTest executable, registered with CTest under NAME. Sanitizer options and the
# leak suppressions for system libraries are set for every test.
function(merovin_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE MEROVIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                               MEROVIN_CORPUS_DIR="${PROJECT_SOURCE_DIR}/tests/data/corpus")
    add_test(NAME ${name} COMMAND ${name})
    set(env
        "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0"
        "QT_QPA_PLATFORM=offscreen"
        ${T_ENV})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()

# Copies the compiled translations into translations/ beside a program built in the build folder,
# where it finds them as an installed program finds them under the install prefix. Copied again
# whenever a translation changes, even when the program is not relinked.
function(merovin_copy_translations target)
    get_property(qm_files GLOBAL PROPERTY MEROVIN_QM_FILES)
    get_target_property(folder ${target} BINARY_DIR)
    set(copies)
    foreach(qm IN LISTS qm_files)
        get_filename_component(name ${qm} NAME)
        add_custom_command(OUTPUT ${folder}/translations/${name}
            COMMAND ${CMAKE_COMMAND} -E copy ${qm} ${folder}/translations/${name}
            DEPENDS ${qm})
        list(APPEND copies ${folder}/translations/${name})
    endforeach()
    add_custom_target(${target}_translation_copies DEPENDS ${copies})
    add_dependencies(${target}_translation_copies merovin_translations)
    add_dependencies(${target} ${target}_translation_copies)
endfunction()
