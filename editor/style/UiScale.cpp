/*
 * Reading the parameter needs its full type, which UiScale.h only declares, so factor is defined
 * here.
 */
#include "editor/style/UiScale.h"

#include "processor/parameters/VerdantineParameterFloat.h"

float UiScale::factor() const noexcept
{
    return parameter != nullptr ? parameter->get() : 1.0f;
}
