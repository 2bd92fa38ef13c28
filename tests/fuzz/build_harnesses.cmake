# Configures and builds the clang harness project; run by the fuzz.build test.
string(REPLACE "|" ";" objects "${STAVLO_RESOURCE_OBJECTS}")
string(REPLACE "|" ";" libraries "${STAVLO_CORE_LIBS}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
        -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_C_COMPILER=${CC} -DSTAVLO_SOURCE_DIR=${STAVLO_SOURCE_DIR}
        "-DSTAVLO_CORE_LIBS=${libraries}" "-DSTAVLO_RESOURCE_OBJECTS=${objects}"
    RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
    message(FATAL_ERROR "configuring the fuzz harnesses failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} RESULT_VARIABLE built)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "building the fuzz harnesses failed")
endif()
