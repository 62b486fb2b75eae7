// The backend benchmarks' entry point: the library's own flags, and --load_seconds=N for the
// length of the load runs (taken off the arguments before the library reads them).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "BenchBackend.h"

namespace {
double loadSeconds = 5;
}

double corvel::bench::backend::LoadSeconds() {
    return loadSeconds;
}

int main(int argc, char** argv) {
    constexpr const char* Flag = "--load_seconds=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], Flag, std::strlen(Flag)) == 0) {
            char* end = nullptr;
            loadSeconds = std::strtod(argv[i] + std::strlen(Flag), &end);
            if (end == argv[i] + std::strlen(Flag) || *end != '\0' || !(loadSeconds > 0)) {
                std::cerr << "--load_seconds needs a positive number of seconds\n";
                return 2;
            }
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
