// Static numeric helpers on floats and vectors.
#include "render/CXTransform.h"

#include <cmath>

// Adjusts the caller's numbers in place or returns a rounded copy, and keeps no state between
// calls. The vector Delta runs the scalar one per axis, so one axis can keep its old step while
// the others change; going from 10 to 4 at rate 0.5 gives a step of -3.
void CXTransform::Delta(float& step, float from, float to, float rate) {
    if (from < to)
        step = (to - from) * rate;
    else if (from > to)
        step = -(from - to) * rate;
}

void CXTransform::Delta(PVRTVec3& step, const PVRTVec3& from, const PVRTVec3& to, float rate) {
    Delta(step.x, from.x, to.x, rate);
    Delta(step.y, from.y, to.y, rate);
    Delta(step.z, from.z, to.z, rate);
}

float CXTransform::RoundOff(float x) {
    // Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::round gives -3.
    return std::floor(x + 0.5f);
}
float CXTransform::RoundDown(float x) {
    return std::floor(x);
}
float CXTransform::RoundUp(float x) {
    return std::ceil(x);
}

void CXTransform::SetEpsilon(float& x) {
    const float r = std::round(x);
    if (std::fabs(x - r) < 0.000001f) x = r;
}

bool CXTransform::IsEpsilonCompare(float a, float b) {
    // A NaN on either side makes the test below false.
    const float diff = std::fabs(a - b);
    return diff < 0.0001f;
}

void CXTransform::SetZeroCount(float& v, float floor) {
    if (v < floor) v = floor;
}

void CXTransform::SetZeroCount(int& v, int floor) {
    if (v < floor) v = floor;
}

void CXTransform::SetZeroCount(int64_t& v, int floor) {
    if (v < floor) v = static_cast<int64_t>(floor);
}

void CXTransform::GetLimitedParams(int& v, int min, int max) {
    if (v < min)
        v = min;
    else if (v >= max)
        v = max - 1;
}
