# decNumber comes from Debian's gcc-12-source package: only its libdecnumber folder is
# taken out of the GCC source archive, once, into the build tree.
set(KIV_DECNUMBER_DIR ${CMAKE_BINARY_DIR}/_deps/libdecnumber)
if(NOT EXISTS ${KIV_DECNUMBER_DIR}/decNumber.c)
    file(GLOB _gcc_archives /usr/src/gcc-12/gcc-*.tar.* )
    list(LENGTH _gcc_archives _n)
    if(_n EQUAL 0)
        message(FATAL_ERROR "decNumber: no GCC source archive under /usr/src/gcc-12; install the gcc-12-source package")
    endif()
    list(GET _gcc_archives 0 _archive)
    message(STATUS "decNumber: extracting libdecnumber from ${_archive}")
    set(_tmp ${CMAKE_BINARY_DIR}/_deps/_gcc_extract)
    file(REMOVE_RECURSE ${_tmp})
    file(MAKE_DIRECTORY ${_tmp})
    execute_process(
        COMMAND tar -xf ${_archive} -C ${_tmp} --wildcards "*/libdecnumber/*"
        RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
        message(FATAL_ERROR "decNumber: could not extract libdecnumber from ${_archive}")
    endif()
    file(GLOB _extracted ${_tmp}/*/libdecnumber)
    file(REMOVE_RECURSE ${KIV_DECNUMBER_DIR})
    file(RENAME ${_extracted} ${KIV_DECNUMBER_DIR})
    file(REMOVE_RECURSE ${_tmp})
endif()

# The folder expects configure's outputs; on little-endian hosts these suffice.
set(KIV_DECNUMBER_GEN ${CMAKE_BINARY_DIR}/_deps/decnumber_gen)
file(MAKE_DIRECTORY ${KIV_DECNUMBER_GEN})
if(NOT EXISTS ${KIV_DECNUMBER_GEN}/config.h)
    file(WRITE ${KIV_DECNUMBER_GEN}/config.h "/* generated: nothing needed on little-endian hosts */\n")
endif()
if(NOT EXISTS ${KIV_DECNUMBER_GEN}/gstdint.h)
    file(WRITE ${KIV_DECNUMBER_GEN}/gstdint.h "#include <stdint.h>\n")
endif()

add_library(decnumber STATIC
    ${KIV_DECNUMBER_DIR}/decNumber.c
    ${KIV_DECNUMBER_DIR}/decContext.c)
target_include_directories(decnumber SYSTEM PUBLIC ${KIV_DECNUMBER_DIR} ${KIV_DECNUMBER_GEN})
# Every translation unit must agree on the size of decNumber.
target_compile_definitions(decnumber PUBLIC DECNUMDIGITS=34)
set_target_properties(decnumber PROPERTIES POSITION_INDEPENDENT_CODE ON C_STANDARD 99)
target_compile_options(decnumber PRIVATE -w)
