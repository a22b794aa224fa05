# Configures the Meson project SOURCE_DIR afresh in BINARY_DIR, then builds
# and tests it. The compiler, flags and pkg-config path come from the
# environment (CXX, CXXFLAGS, LDFLAGS, PKG_CONFIG_PATH).
#
#   cmake -D MESON=meson -D SOURCE_DIR=... -D BINARY_DIR=... -P run_meson.cmake
file(REMOVE_RECURSE "${BINARY_DIR}")
execute_process(COMMAND "${MESON}" setup "${BINARY_DIR}" "${SOURCE_DIR}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${MESON}" test -C "${BINARY_DIR}" --print-errorlogs
                COMMAND_ERROR_IS_FATAL ANY)
