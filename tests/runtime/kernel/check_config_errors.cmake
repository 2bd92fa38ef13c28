# Compiles the kernel configuration with one value changed at a time and expects the build
# to stop with the configuration's own #error. Run with -DCONFIG, -DCOMPILER, -DWORK_DIR.

file(READ ${CONFIG} original)
file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/use_config.c "#include \"FreeRTOSConfig.h\"\nint config_ok;\n")

# name | impossible value | words the #error must contain
set(cases
    "configTICK_RATE_HZ|500U|one tick as one millisecond"
    "configTOTAL_HEAP_SIZE|65536|configTOTAL_HEAP_SIZE"
    "configTOTAL_HEAP_SIZE|0|configTOTAL_HEAP_SIZE"
    "configMAX_PRIORITIES|16|configMAX_PRIORITIES"
    "configTIMER_TASK_PRIORITY|40|configTIMER_TASK_PRIORITY"
    "configMINIMAL_STACK_SIZE|16|configMINIMAL_STACK_SIZE"
    "configTIMER_TASK_STACK_DEPTH|100|configTIMER_TASK_STACK_DEPTH"
    "configMAX_SYSCALL_INTERRUPT_PRIORITY|0|mask nothing"
    "configMAX_SYSCALL_INTERRUPT_PRIORITY|0x58|not implement"
    "configMAX_SYSCALL_INTERRUPT_PRIORITY|0xF0|more urgent"
    "configCPU_CLOCK_HZ|72000500UL|whole multiple"
    "configCPU_CLOCK_HZ|20000000000ULL|24-bit"
)

function(compile_with config_text result_var output_var)
    file(WRITE ${WORK_DIR}/FreeRTOSConfig.h "${config_text}")
    execute_process(
        COMMAND ${COMPILER} -fsyntax-only -I${WORK_DIR} ${WORK_DIR}/use_config.c
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(${result_var} ${result} PARENT_SCOPE)
    set(${output_var} "${out}" PARENT_SCOPE)
endfunction()

compile_with("${original}" result out)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the unchanged configuration does not compile:\n${out}")
endif()

set(failures "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 value)
    list(GET fields 2 expected)
    string(REGEX REPLACE "#define ${name} [^ \n]+" "#define ${name} ${value}" changed "${original}")
    if(changed STREQUAL original)
        list(APPEND failures "${name}: not found in the configuration")
        continue()
    endif()
    compile_with("${changed}" result out)
    if(result EQUAL 0)
        list(APPEND failures "${name} ${value}: accepted")
    elseif(NOT out MATCHES "#error" OR NOT out MATCHES "${expected}")
        list(APPEND failures "${name} ${value}: failed without the expected message:\n${out}")
    endif()
endforeach()

if(failures)
    string(REPLACE ";" "\n" failures "${failures}")
    message(FATAL_ERROR "${failures}")
endif()
