# The host build of the runtime and its tests run under ASan and UBSan.
set(STAVLO_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)

function(stavlo_sanitize target)
    target_compile_options(${target} PRIVATE ${STAVLO_SANITIZE_FLAGS})
    target_link_options(${target} PRIVATE ${STAVLO_SANITIZE_FLAGS})
endfunction()
