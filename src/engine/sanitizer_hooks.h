#pragma once

// What the leak check needs in order to work beside the system's display libraries. Only window.cpp includes
// this, so that the definitions are linked into every program that opens a window.

#ifdef __SANITIZE_ADDRESS__
// SDL_Quit unloads the GL driver, and what the driver's globals still point to would then count as leaked,
// with no name left to suppress it by. Under the sanitizer libraries therefore stay loaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// The sanitizer of g++ 12 now and then misjudges where a loaded library's thread-local block lies, and its
// leak check then crashes. It still scans those blocks as allocations of the loader.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// SDL opens D-Bus for a real window, and a buffer of that library outlives SDL_Quit. The game never calls it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
