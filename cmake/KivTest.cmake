# kiv_add_test(<name> [SOURCES extra.cpp ...] [LIBS lib ...] [GUI])
# Builds tests/<folder>/<name>.cpp into one Qt Test executable and registers it with CTest.
# Every test runs offscreen, in UTC, under a fixed locale and with an isolated settings
# store; text and number tests (TEXT) run a second time under C.UTF-8. A test over the widgets
# (it links kivui or kivshell) takes the widget kind of precompiled header.
function(kiv_add_test name)
    cmake_parse_arguments(T "GUI;TEXT" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${name}.cpp ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test kivtestcommon ${T_LIBS})
    set(_pch TEST)
    foreach(_lib IN ITEMS kivui kivshell kivtestui)
        if(_lib IN_LIST T_LIBS)
            set(_pch TEST_WIDGETS)
        endif()
    endforeach()
    kiv_use_pch(${name} ${_pch})
    set(_env "QT_QPA_PLATFORM=offscreen;TZ=UTC;LANG=C;LC_ALL=C;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-home/${name}/config;HOME=${CMAKE_BINARY_DIR}/test-home/${name};KIV_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
    if(T_GUI)
        # Runs on the display the test script provides (xvfb-run in CI), not offscreen.
        string(REPLACE "QT_QPA_PLATFORM=offscreen" "QT_QPA_PLATFORM=xcb" _env "${_env}")
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${_env}" TIMEOUT 300)
    if(T_TEXT)
        string(REPLACE "LANG=C;LC_ALL=C" "LANG=C.UTF-8;LC_ALL=C.UTF-8" _env8 "${_env}")
        add_test(NAME ${name}_utf8 COMMAND ${name})
        set_tests_properties(${name}_utf8 PROPERTIES ENVIRONMENT "${_env8}" TIMEOUT 300)
    endif()
endfunction()
