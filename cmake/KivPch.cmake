# kiv_use_pch(<target> LOGIC|WIDGETS|TEST|TEST_WIDGETS)
# Gives the target a precompiled header of the Qt headers. Each of the four kinds is compiled
# once, by a small target of its own, and reused by every library and test of that kind, so the
# Qt headers are parsed four times per build instead of once per file. The kinds differ only in
# what the Qt headers themselves look at: the widget kinds add QtWidgets (which logic must
# never see, not even through a precompiled header), and the test kinds add QtTest, whose
# headers change with QT_WIDGETS_LIB. GCC checks that a precompiled header fits the file it
# is used for and says so (-Winvalid-pch, added by CMake); a warning there means a target
# was given the wrong kind.
# Only Qt and standard headers go in: our own change too often to be worth precompiling.
#
# Off by default: on the build machines measured (GCC 12, RelWithDebInfo) reading a
# precompiled header of QtCore and QtTest (140-190 MB) cost 7-9 CPU-seconds per file, mostly
# page faults, against 0.2 s for an empty file and about 8 s for parsing all of QtTest; the
# whole build took more CPU time with them than without. Switch them on where memory maps
# are cheap, and measure.
option(KIV_PRECOMPILED_HEADERS "Precompile the Qt headers of the libraries and tests" OFF)

set(_kiv_pch_source ${CMAKE_CURRENT_LIST_DIR}/kivpch.cpp)

function(_kiv_pch_owner name)
    cmake_parse_arguments(P "" "" "HEADERS;LIBS" ${ARGN})
    add_library(${name} OBJECT ${_kiv_pch_source})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${name} PRIVATE ${P_LIBS})
    target_precompile_headers(${name} PRIVATE ${P_HEADERS})
endfunction()

if(KIV_PRECOMPILED_HEADERS)
    set(_kiv_pch_core
        <QtCore>
        <algorithm>
        <functional>
        <memory>
        <optional>
        <utility>
        <vector>)
    _kiv_pch_owner(kivpch_logic HEADERS ${_kiv_pch_core} <QColor> <QFont>
                   LIBS Qt5::Core Qt5::Gui)
    _kiv_pch_owner(kivpch_widgets HEADERS ${_kiv_pch_core} <QtWidgets>
                   LIBS Qt5::Core Qt5::Gui Qt5::Widgets)
    _kiv_pch_owner(kivpch_test HEADERS ${_kiv_pch_core} <QtTest> <QSignalSpy> <QTemporaryDir>
                   <QColor> <QFont>
                   LIBS Qt5::Core Qt5::Gui Qt5::Test)
    _kiv_pch_owner(kivpch_test_widgets HEADERS ${_kiv_pch_core} <QtTest> <QSignalSpy>
                   <QTemporaryDir> <QtWidgets>
                   LIBS Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Test)
endif()

function(kiv_use_pch target kind)
    if(NOT KIV_PRECOMPILED_HEADERS)
        return()
    endif()
    if(kind STREQUAL "LOGIC")
        set(_owner kivpch_logic)
    elseif(kind STREQUAL "WIDGETS")
        set(_owner kivpch_widgets)
    elseif(kind STREQUAL "TEST")
        set(_owner kivpch_test)
    elseif(kind STREQUAL "TEST_WIDGETS")
        set(_owner kivpch_test_widgets)
    else()
        message(FATAL_ERROR "kiv_use_pch: unknown kind ${kind} for ${target}")
    endif()
    target_precompile_headers(${target} REUSE_FROM ${_owner})
endfunction()
