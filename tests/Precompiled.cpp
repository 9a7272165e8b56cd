// Compiles the test programs' shared precompiled header (the headers are listed in CMakeLists.txt).
