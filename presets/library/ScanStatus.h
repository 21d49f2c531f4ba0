#pragma once

/** How far the running scan has come. */
struct ScanStatus
{
    /** From 0 to 1. */
    float progress = 0.0f;
    int presetsFound = 0;
};
