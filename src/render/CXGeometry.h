// The light perspective of the battle picture: depth scaling about a projection axis, and point rotation.
#pragma once

// All state is static and GL-thread only. The axis is all zero until the first Reset.
class CXGeometry {
public:
    static float PROJ_AXIS_X, PROJ_AXIS_Y, PROJ_AXIS_Z;
    // Per game mode, set by the scene before a battle.
    static float m_fWorldProjectionZ;
    static float m_fWorldProjectionY;
    static float m_fWorldPosX;
    static float m_fWorldPosY;
    static float m_fLocalRotate_AxisX, m_fLocalRotate_AxisY, m_fLocalRotate_AxisZ;

    // x at depth z scaled about the axis by PROJ_AXIS_Z / z. At z == PROJ_AXIS_Z exactly the input comes back
    // bit-for-bit; a depth not above 0 (or NaN) counts as 1.
    static float PROJ_X(float x, float z);
    static float PROJ_Y(float y, float z);
    // Inverse of PROJ_X / PROJ_Y for the same z; 0 while PROJ_AXIS_Z is 0.
    static float UNPROJ_X(float x, float z);
    static float UNPROJ_Y(float y, float z);

    // Axis (568, -60, m_fWorldProjectionZ); rotation centre (0, 0, m_fWorldProjectionZ).
    static void Reset();
    static void SetProj(float x, float y, float z);
    static float GetGameModeProjZ();
    static float GetGameModeProjY();

    static void SetRotationAxis(float x, float y, float z);
    // Rotates (x, y, z) about the rotation centre: by angleY about the vertical axis, then angleX about the
    // horizontal axis, then angleZ about the depth axis (radians).
    static void OnRotationf(float& x, float& y, float& z, float angleX, float angleY, float angleZ);
    // The sines and cosines of one rotation, for many points turned by the same angles.
    struct Rotation {
        float sinX, cosX, sinY, cosY, sinZ, cosZ;
    };
    static Rotation MakeRotation(float angleX, float angleY, float angleZ);
    static void OnRotationf(float& x, float& y, float& z, const Rotation& r);

    static float MulSinf(float a, float angle);
    static float MulCosf(float a, float angle);

    // Back to the start-of-run values (tests).
    static void ResetAll();
};
