# The extended-precision arithmetic reads the floating-point status flags after
# each operation, so the compiler must neither fold nor reorder it.
add_library(zelkamo_exact_float INTERFACE)
target_compile_options(zelkamo_exact_float INTERFACE -frounding-math -fno-fast-math -ffp-contract=off)
