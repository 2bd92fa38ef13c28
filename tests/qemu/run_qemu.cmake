# Runs the test image on the emulated board and compares what it printed with the expected
# lines. Run with -DQEMU, -DMACHINE, -DIMAGE, -DEXPECTED.

# Time on the board follows the instructions it runs (16 ns each), not the host's clock: a
# busy machine changes nothing of what the image sees.
execute_process(
    COMMAND ${QEMU} -M ${MACHINE} -nographic -icount shift=4
        -semihosting-config enable=on,target=native
        -kernel ${IMAGE}
    TIMEOUT 30
    RESULT_VARIABLE result
    OUTPUT_VARIABLE console
    ERROR_VARIABLE output)

# Semihosting text arrives on the emulator's standard error, after a notice that the board
# model prints at every start whatever the image does.
string(REPLACE "\r" "" output "${output}")
string(REPLACE "Timer with period zero, disabling\n" "" output "${output}")

file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "unexpected output (exit ${result}):\n${output}${console}\n"
                        "expected:\n${expected}")
endif()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "image exited with ${result}")
endif()
