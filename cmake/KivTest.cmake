# The CTest entry of one test program: it runs offscreen, in UTC, under a fixed locale and with
# an isolated settings store; text and number tests (TEXT) run a second time under C.UTF-8.
# <command> is the program and the arguments that run this test and nothing else.
# The maker's site is a closed port of this machine: a program that starts its portal requests
# (the start page, the update check) is refused at once and no request leaves the machine; the
# portal tests point it at their own local server.
# Leaks are looked for too; the few Qt keeps past exit (the offscreen platform's screen in every
# test that starts a GUI application) are named in tests/lsan.supp.
set(KIV_ASAN_OPTIONS "detect_leaks=1"
    CACHE STRING "ASAN_OPTIONS of every test in a KIV_SANITIZE build")
set(KIV_UBSAN_OPTIONS "print_stacktrace=1:halt_on_error=1"
    CACHE STRING "UBSAN_OPTIONS of every test in a KIV_SANITIZE build")
function(_kiv_register_test name gui text)
    set(_env "QT_QPA_PLATFORM=offscreen;TZ=UTC;LANG=C;LC_ALL=C;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-home/${name}/config;HOME=${CMAKE_BINARY_DIR}/test-home/${name};KIV_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data;KIVANO_SITE_ROOT=http://127.0.0.1:9")
    if(gui)
        # Runs on the display the test script provides (xvfb-run in CI), not offscreen.
        string(REPLACE "QT_QPA_PLATFORM=offscreen" "QT_QPA_PLATFORM=xcb" _env "${_env}")
    endif()
    set(_timeout 300)
    if(KIV_SANITIZE OR KIV_BUILD_FUZZ)
        # A finding ends the process with a failing code and a stack (also in the programs a
        # test starts); the instrumented build runs several times slower.
        # QtTest's own limit of one test function (300 s) goes up with the whole test's: a
        # function that opens a thousand damaged files passed its limit on a loaded machine.
        list(APPEND _env "ASAN_OPTIONS=${KIV_ASAN_OPTIONS}" "UBSAN_OPTIONS=${KIV_UBSAN_OPTIONS}"
             "LSAN_OPTIONS=${KIV_LSAN_OPTIONS}" "QTEST_FUNCTION_TIMEOUT=1500000")
        set(_timeout 1500)
    endif()
    add_test(NAME ${name} COMMAND ${ARGN})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${_env}" TIMEOUT ${_timeout})
    if(gui)
        # The display tests share one X server in a parallel run, and without a window manager
        # the last program to ask for the keyboard gets it: another test's window opening took
        # the keys a typing test sent. One display test at a time; the others run beside it.
        set_property(TEST ${name} APPEND PROPERTY RESOURCE_LOCK kiv_display)
    endif()
    if(text)
        string(REPLACE "LANG=C;LC_ALL=C" "LANG=C.UTF-8;LC_ALL=C.UTF-8" _env8 "${_env}")
        add_test(NAME ${name}_utf8 COMMAND ${ARGN})
        set_tests_properties(${name}_utf8 PROPERTIES ENVIRONMENT "${_env8}" TIMEOUT ${_timeout})
    endif()
endfunction()

# Test code is compiled with -Og instead of the build type's optimisation: the tests are not
# benchmarks, and optimising their long test functions cost about a third of their compile
# time for nothing. -Og keeps the flow-based warnings (uninitialised values and the like) that
# -O0 would lose. The libraries under test keep the build type's flags; a test that measures
# speed belongs in bench/.
set(KIV_TEST_OPTIMIZATION "-Og" CACHE STRING "Optimisation flag of test code in optimised builds (empty: the build type's)")

# kiv_test_code(): compiles every target of the calling directory and those below it (test
# programs, test-support libraries, helper processes) as test code.
macro(kiv_test_code)
    if(KIV_TEST_OPTIMIZATION)
        add_compile_options(
            "$<$<AND:$<COMPILE_LANGUAGE:CXX>,$<NOT:$<CONFIG:Debug>>>:${KIV_TEST_OPTIMIZATION}>")
    endif()
endmacro()
# The precompiled headers of the test kinds are compiled as the files that use them.
foreach(_owner kivpch_test kivpch_test_widgets)
    if(TARGET ${_owner} AND KIV_TEST_OPTIMIZATION)
        target_compile_options(${_owner} PRIVATE
            "$<$<AND:$<COMPILE_LANGUAGE:CXX>,$<NOT:$<CONFIG:Debug>>>:${KIV_TEST_OPTIMIZATION}>")
    endif()
endforeach()

# The precompiled-header kind of a test target: a test over the widgets (it links kivui or
# kivshell) takes the widget kind.
function(_kiv_test_pch target)
    set(_pch TEST)
    foreach(_lib IN ITEMS kivui kivshell kivtestui)
        if(_lib IN_LIST ARGN)
            set(_pch TEST_WIDGETS)
        endif()
    endforeach()
    kiv_use_pch(${target} ${_pch})
endfunction()

# moc for the test files themselves. Each test file includes its own "<name>.moc"; AUTOMOC would
# give moc every include path of the program, and moc would then read the whole of Qt and of
# our headers again for every file (about a CPU-second each) to find macros that test classes
# never use. Here moc reads the file alone, with the program's definitions, the compiler's own
# macros and Qt's global header (the Q_OS_ and version macros that may guard a slot).
find_path(KIV_QT_INCLUDE_ROOT QtCore/qglobal.h HINTS ${Qt5Core_INCLUDE_DIRS} NO_DEFAULT_PATH REQUIRED)
set(_kiv_test_moc_predefs ${CMAKE_BINARY_DIR}/kivtest_moc_predefs.h)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dM -E -x c++ ${CMAKE_ROOT}/Modules/CMakeCXXCompilerABI.cpp
                OUTPUT_VARIABLE _kiv_predefs COMMAND_ERROR_IS_FATAL ANY)
file(CONFIGURE OUTPUT ${_kiv_test_moc_predefs} CONTENT "${_kiv_predefs}\n#include <QtCore/qglobal.h>\n" @ONLY)

# _kiv_test_moc(<target> <file> ...): generates <name>.moc of each file for <target>; AUTOMOC
# leaves the files alone.
function(_kiv_test_moc target)
    set(_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
    set(_outs)
    foreach(_f IN LISTS ARGN)
        get_filename_component(_name ${_f} NAME_WE)
        if(NOT IS_ABSOLUTE ${_f})
            set(_f ${CMAKE_CURRENT_SOURCE_DIR}/${_f})
        endif()
        set(_out ${_dir}/${_name}.moc)
        add_custom_command(OUTPUT ${_out}
            COMMAND Qt5::moc "-D$<JOIN:$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>,;-D>"
                    -I${KIV_QT_INCLUDE_ROOT} --include ${_kiv_test_moc_predefs} ${_f} -o ${_out}
            DEPENDS ${_f} ${_kiv_test_moc_predefs}
            COMMENT "moc ${_name}.cpp"
            COMMAND_EXPAND_LISTS VERBATIM)
        list(APPEND _outs ${_out})
        set_source_files_properties(${_f} PROPERTIES SKIP_AUTOMOC ON)
    endforeach()
    target_sources(${target} PRIVATE ${_outs})
    target_include_directories(${target} PRIVATE ${_dir})
    # A build directory made before may still hold AUTOMOC's older copies of these files in the
    # target's autogen folder, which comes first on the path: they would hide every new test
    # function, so they go.
    file(GLOB _stale ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include/*.moc)
    if(_stale)
        file(REMOVE ${_stale})
    endif()
endfunction()

# kiv_add_test(<name> [SOURCES extra.cpp ...] [LIBS lib ...] [GUI] [TEXT])
# Builds tests/<folder>/<name>.cpp into a Qt Test program of its own and registers it with CTest.
function(kiv_add_test name)
    cmake_parse_arguments(T "GUI;TEXT" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${name}.cpp ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test kivtestcommon ${T_LIBS})
    _kiv_test_moc(${name} ${name}.cpp)
    # Nothing else of the program needs moc, unless a source of its own is given.
    if(NOT T_SOURCES MATCHES "\\.(cpp|h)(;|$)")
        set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    endif()
    _kiv_test_pch(${name} ${T_LIBS})
    _kiv_register_test(${name} "${T_GUI}" "${T_TEXT}" ${name})
    set_property(GLOBAL PROPERTY KIV_TEST_TARGET_${name} ${name})
endfunction()

# kiv_test_target(<name> <variable>)
# The target that builds test <name>, for a folder that gives it a definition or a dependency:
# its own program, or the folder's shared program of kiv_add_tests.
function(kiv_test_target name variable)
    get_property(_target GLOBAL PROPERTY KIV_TEST_TARGET_${name})
    if(NOT _target)
        message(FATAL_ERROR "kiv_test_target: no test ${name}")
    endif()
    set(${variable} ${_target} PARENT_SCOPE)
endfunction()

# The headers a test file includes outside any #if (<out>_INCLUDES, as written) and the names it
# reaches through ".", "->" or "::" (<out>_MEMBERS).
function(_kiv_test_scan file out)
    file(STRINGS ${file} _lines)
    set(_includes)
    set(_depth 0)
    foreach(_line IN LISTS _lines)
        if(_line MATCHES "^#if")
            math(EXPR _depth "${_depth} + 1")
        elseif(_line MATCHES "^#endif")
            math(EXPR _depth "${_depth} - 1")
        elseif(_depth EQUAL 0 AND NOT _line MATCHES "\\.moc\""
               AND _line MATCHES "^#include ([<\"][^>\"]*[>\"])")
            # (The match last, as a failed MATCHES clears CMAKE_MATCH_1.)
            list(APPEND _includes "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    file(READ ${file} _text)
    string(REGEX MATCHALL "[.>:][A-Za-z_][A-Za-z0-9_]*" _members "${_text}")
    list(TRANSFORM _members REPLACE "^[.>:](.*)$" "\\1")
    list(REMOVE_DUPLICATES _members)
    set(${out}_INCLUDES "${_includes}" PARENT_SCOPE)
    set(${out}_MEMBERS "${_members}" PARENT_SCOPE)
    # The classes moc reads: its output names its tables after the class as written
    # (qt_meta_stringdata_<class>), which renaming the class cannot reach.
    string(REGEX MATCHALL "class[ \t]+[A-Za-z_][A-Za-z0-9_]*[^;{]*{[ \t\r\n]*Q_(OBJECT|GADGET)"
           _mocced "${_text}")
    list(TRANSFORM _mocced REPLACE "^class[ \t]+([A-Za-z_][A-Za-z0-9_]*).*$" "\\1")
    set(${out}_MOCCED "${_mocced}" PARENT_SCOPE)
endfunction()

# Whether one of two lists holds every element of the other.
function(_kiv_nested first second out)
    set(_firstIn TRUE)
    foreach(_item IN LISTS first)
        if(NOT _item IN_LIST second)
            set(_firstIn FALSE)
        endif()
    endforeach()
    set(_secondIn TRUE)
    foreach(_item IN LISTS second)
        if(NOT _item IN_LIST first)
            set(_secondIn FALSE)
        endif()
    endforeach()
    if(_firstIn OR _secondIn)
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

# kiv_add_tests(<program> [LIBS lib ...] [TEXT] [GUI_MATCHING regex] [ALONE name ...])
# Builds every tst_*.cpp of the calling folder into one program, <program>, and registers each
# file as a CTest test of its own, named after the file as before: "<program> <name> [Qt Test
# options and functions]" runs that file's main and nothing else, in a fresh process that sees
# the same application name as a program of its own (kivtest::RunTestProgram).
# Most of a test's compile time is the Qt headers, so the files are compiled in batches of up
# to KIV_TEST_BATCH_SIZE per translation unit (and linked once per folder instead of once per
# file). A batch includes the headers of all its files first; then each file follows with its
# main and every file-local name (see kiv_unity_build) renamed after the file by a #define, so
# that no helper of one file can take part in a call of another. Files only share a batch when
# that is sound: using-directives that nest, no file-level #define, and no file-local name that a
# file also reaches as a member (it cannot be renamed) in common with another file's names.
# A file that defines a type or a free function outside a file-local scope already defined by
# another file of the program, or that is named in ALONE (it starts its own program again, say), is built as a
# program of its own. Tests named by GUI_MATCHING run on the real display instead of offscreen.
set(KIV_TEST_BATCH_SIZE 16 CACHE STRING "Test files per translation unit of a test program")
function(kiv_add_tests program)
    cmake_parse_arguments(T "TEXT" "GUI_MATCHING" "LIBS;ALONE" ${ARGN})
    file(GLOB _files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    list(SORT _files)

    set(_batchCount 0)
    set(_maxUsing 0)
    set(_typesTaken)
    set(_functionsTaken)
    set(_members)
    foreach(_f IN LISTS _files)
        get_filename_component(_name ${_f} NAME_WE)
        _kiv_unity_scan(${_f} _s)
        _kiv_test_scan(${_f} _t)
        set(_alone FALSE)
        if(_name IN_LIST T_ALONE)
            set(_alone TRUE)
        endif()
        foreach(_type IN LISTS _s_TYPES)
            if(_type IN_LIST _typesTaken)
                set(_alone TRUE)
            endif()
        endforeach()
        foreach(_function IN LISTS _s_FUNCTIONS)
            if(_function IN_LIST _functionsTaken)
                set(_alone TRUE)
            endif()
        endforeach()
        set(_gui FALSE)
        if(T_GUI_MATCHING AND _name MATCHES "${T_GUI_MATCHING}")
            set(_gui TRUE)
        endif()
        if(_alone)
            set(_flags)
            if(T_TEXT)
                list(APPEND _flags TEXT)
            endif()
            if(_gui)
                list(APPEND _flags GUI)
            endif()
            kiv_add_test(${_name} ${_flags} LIBS ${T_LIBS})
            continue()
        endif()
        list(APPEND _typesTaken ${_s_TYPES})
        list(APPEND _functionsTaken "${_s_FUNCTIONS}")
        list(APPEND _members ${_name})

        # Local names renamed after the file, and those that cannot be.
        set(_rename)
        set(_keep)
        foreach(_local IN LISTS _s_LOCAL)
            if(_local IN_LIST _t_MEMBERS)
                list(APPEND _keep ${_local})
            else()
                list(APPEND _rename ${_local})
            endif()
        endforeach()
        set(_rename_${_name} ${_rename})
        list(LENGTH _s_USING _count)
        set(_using_${_name} "${_s_USING}")
        set(_usingCount_${_name} ${_count})
        if(_count GREATER _maxUsing)
            set(_maxUsing ${_count})
        endif()
        set(_includes_${_name} ${_t_INCLUDES})

        # The first batch that takes the file, or a new one.
        set(_chosen -1)
        if(NOT _s_DEFINE)
            set(_b 0)
            while(_b LESS _batchCount AND _chosen EQUAL -1)
                set(_fits TRUE)
                list(LENGTH _batch${_b}_FILES _size)
                if(_batch${_b}_DEFINE OR _size GREATER_EQUAL KIV_TEST_BATCH_SIZE)
                    set(_fits FALSE)
                endif()
                # The using-directives of the batch's files must nest (each set within the
                # next): written from the smallest set up, no file sees a directive it lacks.
                if(_fits)
                    foreach(_other IN LISTS _batch${_b}_FILES)
                        _kiv_nested("${_using_${_other}}" "${_s_USING}" _nested)
                        if(NOT _nested)
                            set(_fits FALSE)
                            break()
                        endif()
                    endforeach()
                endif()
                if(_fits)
                    foreach(_local IN LISTS _keep)
                        if(_local IN_LIST _batch${_b}_LOCAL OR _local IN_LIST _batch${_b}_CALLS)
                            set(_fits FALSE)
                            break()
                        endif()
                    endforeach()
                endif()
                if(_fits)
                    foreach(_local IN LISTS _batch${_b}_KEEP)
                        if(_local IN_LIST _s_CALLS OR _local IN_LIST _s_LOCAL)
                            set(_fits FALSE)
                            break()
                        endif()
                    endforeach()
                endif()
                # Two classes of one name read by moc clash in its tables.
                if(_fits)
                    foreach(_class IN LISTS _t_MOCCED)
                        if(_class IN_LIST _batch${_b}_MOCCED)
                            set(_fits FALSE)
                            break()
                        endif()
                    endforeach()
                endif()
                if(_fits)
                    set(_chosen ${_b})
                endif()
                math(EXPR _b "${_b} + 1")
            endwhile()
        endif()
        if(_chosen EQUAL -1)
            set(_chosen ${_batchCount})
            math(EXPR _batchCount "${_batchCount} + 1")
            set(_batch${_chosen}_FILES)
            set(_batch${_chosen}_LOCAL)
            set(_batch${_chosen}_KEEP)
            set(_batch${_chosen}_CALLS)
            set(_batch${_chosen}_MOCCED)
            set(_batch${_chosen}_DEFINE ${_s_DEFINE})
        endif()
        list(APPEND _batch${_chosen}_FILES ${_name})
        list(APPEND _batch${_chosen}_LOCAL ${_s_LOCAL})
        list(APPEND _batch${_chosen}_KEEP ${_keep})
        list(APPEND _batch${_chosen}_CALLS ${_s_CALLS})
        list(APPEND _batch${_chosen}_MOCCED ${_t_MOCCED})
        set(_gui_${_name} ${_gui})
    endforeach()
    if(NOT _members)
        return()
    endif()

    # Each batch renames the main of each file after the file; the program's own main picks
    # one by the name on the command line. It ends the first batch without a #define of its
    # own, after everything of the tests is out of its way, so that its headers are not parsed
    # once more for it alone.
    set(_decls "")
    set(_entries "")
    foreach(_name IN LISTS _members)
        string(APPEND _decls "int kivtest_main_${_name}(int argc, char **argv);\n")
        string(APPEND _entries "        {\"${_name}\", &kivtest_main_${_name}},\n")
    endforeach()
    set(_main ${CMAKE_CURRENT_BINARY_DIR}/${program}_main.cpp)
    file(CONFIGURE OUTPUT ${_main} CONTENT "// Generated by kiv_add_tests (cmake/KivTest.cmake).
#include \"kivtestrunner.h\"

${_decls}
int main(int argc, char **argv)
{
    return kivtest::RunTestProgram(argc, argv, {
${_entries}    });
}
" @ONLY)
    set(_sources)
    set(_mainHost -1)
    set(_b 0)
    while(_b LESS _batchCount AND _mainHost EQUAL -1)
        if(NOT _batch${_b}_DEFINE)
            set(_mainHost ${_b})
        endif()
        math(EXPR _b "${_b} + 1")
    endwhile()
    if(_mainHost EQUAL -1)
        list(APPEND _sources ${_main})
    endif()
    set(_b 0)
    while(_b LESS _batchCount)
        set(_text "// Generated by kiv_add_tests (cmake/KivTest.cmake): test programs of one folder compiled together.\n")
        set(_seen)
        set(_ordered)
        foreach(_count RANGE 0 ${_maxUsing})
            foreach(_name IN LISTS _batch${_b}_FILES)
                if(_usingCount_${_name} EQUAL _count)
                    list(APPEND _ordered ${_name})
                endif()
            endforeach()
        endforeach()
        foreach(_name IN LISTS _ordered)
            foreach(_include IN LISTS _includes_${_name})
                if(NOT _include IN_LIST _seen)
                    list(APPEND _seen "${_include}")
                    # A header beside the test is found from the batch by its full path.
                    if(_include MATCHES "^\"(.*)\"$")
                        set(_local ${CMAKE_CURRENT_SOURCE_DIR}/${CMAKE_MATCH_1})
                        if(EXISTS ${_local})
                            set(_include "\"${_local}\"")
                        endif()
                    endif()
                    string(APPEND _text "#include ${_include}\n")
                endif()
            endforeach()
        endforeach()
        foreach(_name IN LISTS _ordered)
            set(_f ${CMAKE_CURRENT_SOURCE_DIR}/${_name}.cpp)
            string(APPEND _text "\n#define main kivtest_main_${_name}\n")
            foreach(_local IN LISTS _rename_${_name})
                string(APPEND _text "#define ${_local} ${_name}_${_local}\n")
            endforeach()
            string(APPEND _text "#include \"${_f}\"\n#undef main\n")
            foreach(_local IN LISTS _rename_${_name})
                string(APPEND _text "#undef ${_local}\n")
            endforeach()
        endforeach()
        if(_b EQUAL _mainHost)
            string(APPEND _text "\n#include \"${_main}\"\n")
        endif()
        set(_out ${CMAKE_CURRENT_BINARY_DIR}/${program}_batch${_b}.cpp)
        file(CONFIGURE OUTPUT ${_out} CONTENT "${_text}" @ONLY)
        # GCC warns of a class with a member of a file-local type only where the class is
        # defined in an included file (a header, which other files could include too); a test
        # file is the main file of its own translation unit, it only looks included here.
        set_source_files_properties(${_out} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
        list(APPEND _sources ${_out})
        math(EXPR _b "${_b} + 1")
    endwhile()
    set(_members_src)
    foreach(_name IN LISTS _members)
        list(APPEND _members_src ${CMAKE_CURRENT_SOURCE_DIR}/${_name}.cpp)
    endforeach()
    # The files themselves are listed as the program's sources; the batches compile them.
    set_source_files_properties(${_members_src} PROPERTIES HEADER_FILE_ONLY ON)
    add_executable(${program} ${_sources} ${_members_src})
    target_link_libraries(${program} PRIVATE Qt5::Test kivtestcommon ${T_LIBS})
    _kiv_test_moc(${program} ${_members_src})
    set_target_properties(${program} PROPERTIES AUTOMOC OFF)
    _kiv_test_pch(${program} ${T_LIBS})
    foreach(_name IN LISTS _members)
        _kiv_register_test(${_name} "${_gui_${_name}}" "${T_TEXT}" ${program} ${_name})
        set_property(GLOBAL PROPERTY KIV_TEST_TARGET_${_name} ${program})
    endforeach()
    list(LENGTH _members _nMembers)
    message(STATUS "${program}: ${_nMembers} test files in ${_batchCount} batches")
endfunction()
