# cmake -DBUILD_DIR=... -DPREFIX=... -P CheckInstallTree.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(id org.merovin.Merovin)
set(expected
    bin/merovin
    bin/merovin-scan
    bin/merovin-play
    share/merovin/guide/index.html
    share/merovin/translations/merovin_en.qm
    share/applications/${id}.desktop
    share/metainfo/${id}.metainfo.xml
    share/mime/packages/${id}.xml
    share/icons/hicolor/scalable/apps/${id}.svg
    share/icons/hicolor/48x48/apps/${id}.png
    share/icons/hicolor/64x64/apps/${id}.png
    share/icons/hicolor/128x128/apps/${id}.png
    share/icons/hicolor/256x256/apps/${id}.png
    share/man/man1/merovin.1
    share/man/man1/merovin-scan.1
    share/man/man1/merovin-play.1)
set(missing)
foreach(path IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${path})
        list(APPEND missing ${path})
    endif()
endforeach()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(REMOVE_ITEM installed ${expected})
file(REMOVE_RECURSE ${PREFIX})
if(missing)
    message(FATAL_ERROR "not installed: ${missing}")
endif()
if(installed)
    message(FATAL_ERROR "installed but not expected: ${installed}")
endif()
