/*
 * Hands the command line to `bench::Run` and exits with its result.
 */
#include "bench/Bench.h"

int main(int argc, char** argv) {
    return bench::Run(argc, argv);
}
