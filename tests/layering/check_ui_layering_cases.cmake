cmake_minimum_required(VERSION 3.16)
# The widget layering check on small trees of its own: a sound one passes, and each kind of
# fault fails naming the file and the library it reaches.
# -DCHECK=<check_ui_layering.cmake> -DWORK=<scratch folder>
set(_failed 0)
function(_case name expectFail expectText)
    set(_src ${WORK}/${name}/src)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${_src} -P ${CHECK}
                    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
    set(_ok TRUE)
    if(expectFail AND _rc EQUAL 0)
        set(_ok FALSE)
    elseif(NOT expectFail AND NOT _rc EQUAL 0)
        set(_ok FALSE)
    endif()
    if(NOT "${_out}${_err}" MATCHES "${expectText}")
        set(_ok FALSE)
    endif()
    if(NOT _ok)
        message(SEND_ERROR "case ${name}: exit ${_rc}, expected text '${expectText}', output:\n${_out}${_err}")
    endif()
endfunction()

# A tree with a header in each library; each includes the one below, as the layer allows.
function(_tree name)
    file(REMOVE_RECURSE ${WORK}/${name})
    set(_below "")
    foreach(_lib widgets report vat io table windows)
        set(_text "#pragma once\n")
        if(_below)
            string(APPEND _text "#include \"kiv${_below}part.h\"\n")
        endif()
        file(WRITE ${WORK}/${name}/src/ui/${_lib}/kiv${_lib}part.h "${_text}")
        file(WRITE ${WORK}/${name}/src/ui/${_lib}/kiv${_lib}part.cpp "#include \"kiv${_lib}part.h\"\n")
        set(_below ${_lib})
    endforeach()
    file(WRITE ${WORK}/${name}/src/ui/windows/kivtopform.ui "<ui/>\n")
endfunction()

_tree(sound)
_case(sound FALSE "widget layering: 1 passed, 0 failed")

# A dialog page reaching for a window, two libraries up.
_tree(upward)
file(APPEND ${WORK}/upward/src/ui/report/kivreportpart.cpp "#include \"kivwindowspart.h\"\n")
_case(upward TRUE "ui/report/kivreportpart.cpp: includes \"kivwindowspart.h\" of ui/windows from ui/report")

# One library up, through a path and angle brackets.
_tree(pathed)
file(APPEND ${WORK}/pathed/src/ui/io/kiviopart.h "#include <table/kivtablepart.h>\n")
_case(pathed TRUE "ui/io/kiviopart.h: includes \"table/kivtablepart.h\" of ui/table from ui/io")

# The generated header of a form of a library above.
_tree(form)
file(APPEND ${WORK}/form/src/ui/widgets/kivwidgetspart.cpp "  #  include \"ui_kivtopform.h\"\n")
_case(form TRUE "ui/widgets/kivwidgetspart.cpp: includes \"ui_kivtopform.h\" of ui/windows from ui/widgets")

# A source left directly in src/ui, and a folder outside the order.
_tree(loose)
file(WRITE ${WORK}/loose/src/ui/kivloose.h "#pragma once\n")
file(WRITE ${WORK}/loose/src/ui/extras/kivextra.h "#pragma once\n")
_case(loose TRUE "src/ui/kivloose.h: in no widget library \\(widgets, report, vat, io, table, windows\\)\nsrc/ui/extras: no place in the order")

if(CMAKE_SCRIPT_MODE_FILE)
    message(STATUS "widget layering check: cases run")
endif()
