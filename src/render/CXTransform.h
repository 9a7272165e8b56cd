// Easing steps, rounding, tolerant comparison and clamps used by the camera, effects and movers.
#pragma once

#include "render/PVRTVec.h"

#include <cstdint>

class CXTransform {
public:
    // Per component: step = (to - from) * rate when the two differ; an equal (or NaN) component keeps its old step.
    static void Delta(PVRTVec3& step, const PVRTVec3& from, const PVRTVec3& to, float rate);
    static void Delta(float& step, float from, float to, float rate);

    static float RoundOff(float x);
    static float RoundDown(float x);
    static float RoundUp(float x);

    // Snaps x to the nearest integer when it is within 0.000001 of it.
    static void SetEpsilon(float& x);
    // |a - b| < 0.0001, in single precision (1 and 1.0001 compare unequal).
    static bool IsEpsilonCompare(float a, float b);

    // Raises v to floor when below it.
    static void SetZeroCount(float& v, float floor);
    static void SetZeroCount(int& v, int floor);
    static void SetZeroCount(int64_t& v, int floor);

    // Keeps v in [min, max): below min gives min, max or above gives max - 1.
    static void GetLimitedParams(int& v, int min, int max);
};
