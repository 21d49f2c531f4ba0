/*
 * Hands the command line to GoogleMock, then runs the tests while one Sandbox lives.
 */
#include "tests/helpers/Sandbox.h"

#include <gmock/gmock.h>

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);
    const Sandbox sandbox;
    return RUN_ALL_TESTS();
}
