// The main of every test program.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

// The leak checker's walk over the main thread's dynamic TLS list read a stale entry at exit and crashed
// ("Tracer caught signal 11") after tests that had passed; without tracking those blocks it scans the
// static TLS only, which still reaches them through the thread's vector.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// Mesa's software GL driver keeps a few allocations for the life of the process and is unloaded
// at exit, which leaves the leak checker with frames it cannot name. Keeping it loaded lets the
// checker name the module, and the one suppression below covers the driver's own allocations.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n";
}

int main(int argc, char** argv) {
    dlopen("swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    // Tests never need a real window or sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Nor a server outside the machine: a test that does not start the loopback server gets an address
    // that refuses at once, with no name to look up (the programs a test starts inherit it).
    setenv("GAME_SERVER_ROOT", "http://127.0.0.1:1/", 0);
    setenv("GAME_PACKAGE_DIR", GAME_PACKAGE_DIR_DEFAULT, 0);
    setenv("GAME_SOURCE_DIR", GAME_SOURCE_DIR_DEFAULT, 0);
    setenv("GAME_BINARY_DIR", GAME_BINARY_DIR_DEFAULT, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
