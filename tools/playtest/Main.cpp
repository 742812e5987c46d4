/*
 * Passes the command line to `playtest::Run`, whose status becomes the exit code.
 */
#include "playtest/Playtest.h"

int main(int argc, char** argv) {
    return playtest::Run(argc, argv);
}
