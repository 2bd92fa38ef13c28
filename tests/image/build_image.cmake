# Builds the sample user program with the laid-out firmware project, in a copy
# so the program folder's own user_main.c is left alone.
# Variables: PROJECT (laid-out firmware project), WORK (a stand-in program
# folder: the copy goes to WORK/gcc/example as in the real one), SAMPLE, SIZE_TOOL,
# TASKS (the program's user task count, 2 when not given).
if(NOT DEFINED TASKS)
    set(TASKS 2)
endif()
set(example ${WORK}/gcc/example)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${example})
file(COPY ${PROJECT}/ DESTINATION ${example})
file(REMOVE_RECURSE ${example}/build/gcc/objects)
file(COPY_FILE ${SAMPLE} ${example}/user_main.c)

execute_process(
    COMMAND make TARGET_NAME=Sample USER_TASK_NUMBER=${TASKS}
    WORKING_DIRECTORY ${example}/build/gcc
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "make of the sample program failed: ${result}")
endif()
execute_process(COMMAND ${SIZE_TOOL} -A ${example}/build/gcc/objects/Sample.elf)
