# A test program with several classes runs them through kivtest::RunTestClasses
# (tests/common/kivtestrunner.h): Qt Test's own qExec, called once per class, stops at a function
# name of another class and lets every class overwrite the same -o report.
file(GLOB_RECURSE _files ${TESTS}/*.cpp)
set(_bad "")
foreach(_f ${_files})
    file(STRINGS ${_f} _calls REGEX "QTest::qExec\\(")
    list(LENGTH _calls _count)
    if(_count GREATER 1)
        list(APPEND _bad "${_f}")
    endif()
endforeach()
if(_bad)
    message(FATAL_ERROR "several QTest::qExec calls in one program, use kivtest::RunTestClasses:\n${_bad}")
endif()
message(STATUS "test mains: 1 passed, 0 failed")
