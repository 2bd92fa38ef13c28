# Warnings stay on everywhere and are kept at zero.
function(stavlo_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
