# Cross-builds for 32-bit ARM with Debian's g++-arm-linux-gnueabihf.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm)
# Silences notes on how GCC before 7.1 passed arguments, which a static program need not care about.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
