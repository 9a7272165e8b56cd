// Projection and rotation helpers over the static projection state.
#include "render/CXGeometry.h"

#include "constants/LayoutConstants.h"

#include <cmath>

float CXGeometry::PROJ_AXIS_X = 0;
float CXGeometry::PROJ_AXIS_Y = 0;
float CXGeometry::PROJ_AXIS_Z = 0;
float CXGeometry::m_fWorldProjectionZ = 400;
float CXGeometry::m_fWorldProjectionY = 250;
float CXGeometry::m_fWorldPosX = 0;
float CXGeometry::m_fWorldPosY = 0;
float CXGeometry::m_fLocalRotate_AxisX = 0;
float CXGeometry::m_fLocalRotate_AxisY = 0;
float CXGeometry::m_fLocalRotate_AxisZ = 0;

namespace {

// With axis 568 and PROJ_AXIS_Z 400, x = 768 at depth 800 lands on 568 + 400 x 200 / 800 = 668.
// While PROJ_AXIS_Z is still 0, any positive depth collapses the value onto the axis.
float Project(float v, float axis, float z) {
    if (z == CXGeometry::PROJ_AXIS_Z) return v;
    // Written as a negated test because NaN fails every comparison and would slip through z <= 0.
    if (!(z > 0)) z = 1;
    return axis + CXGeometry::PROJ_AXIS_Z * (v - axis) / z;
}

// Takes the 668 of the example above back to 568 + 100 x 800 / 400 = 768. The round trip holds for
// depths above 0.
float Unproject(float v, float axis, float z) {
    if (CXGeometry::PROJ_AXIS_Z == 0) return 0;
    return axis + (v - axis) * z / CXGeometry::PROJ_AXIS_Z;
}

} // namespace

float CXGeometry::PROJ_X(float x, float z) {
    return Project(x, PROJ_AXIS_X, z);
}
float CXGeometry::PROJ_Y(float y, float z) {
    return Project(y, PROJ_AXIS_Y, z);
}
float CXGeometry::UNPROJ_X(float x, float z) {
    return Unproject(x, PROJ_AXIS_X, z);
}
float CXGeometry::UNPROJ_Y(float y, float z) {
    return Unproject(y, PROJ_AXIS_Y, z);
}

// Copies m_fWorldProjectionZ, so a new value there has no effect on projection or rotation until
// this runs again.
void CXGeometry::Reset() {
    PROJ_AXIS_X = c_vProjectionAxis.x;
    PROJ_AXIS_Y = c_vProjectionAxis.y;
    PROJ_AXIS_Z = m_fWorldProjectionZ;
    SetRotationAxis(0, 0, m_fWorldProjectionZ);
}

void CXGeometry::SetProj(float x, float y, float z) {
    PROJ_AXIS_X = x;
    PROJ_AXIS_Y = y;
    PROJ_AXIS_Z = z;
}

float CXGeometry::GetGameModeProjZ() {
    return m_fWorldProjectionZ;
}
float CXGeometry::GetGameModeProjY() {
    return m_fWorldProjectionY;
}

void CXGeometry::SetRotationAxis(float x, float y, float z) {
    m_fLocalRotate_AxisX = x;
    m_fLocalRotate_AxisY = y;
    m_fLocalRotate_AxisZ = z;
}

void CXGeometry::OnRotationf(float& x, float& y, float& z, float angleX, float angleY, float angleZ) {
    OnRotationf(x, y, z, MakeRotation(angleX, angleY, angleZ));
}

CXGeometry::Rotation CXGeometry::MakeRotation(float angleX, float angleY, float angleZ) {
    return {std::sin(angleX), std::cos(angleX), std::sin(angleY), std::cos(angleY), std::sin(angleZ), std::cos(angleZ)};
}

// Each turn works on the result of the one before, so their order matters. The results go to
// temporaries because x, y and z are references that later lines still need unchanged. About the
// centre (0, 0, 400), a quarter turn of angleY takes (100, 0, 400) to (0, 0, 500), and one of
// angleZ takes it to (0, 100, 400).
void CXGeometry::OnRotationf(float& x, float& y, float& z, const Rotation& r) {
    const float cx = m_fLocalRotate_AxisX, cy = m_fLocalRotate_AxisY, cz = m_fLocalRotate_AxisZ;
    const float x1 = cx + r.cosY * (x - cx) - r.sinY * (z - cz);
    const float z1 = cz + r.sinY * (x - cx) + r.cosY * (z - cz);
    const float y1 = cy + r.cosX * (y - cy) + r.sinX * (z1 - cz);
    const float z2 = cz - r.sinX * (y - cy) + r.cosX * (z1 - cz);
    const float x2 = cx + r.cosZ * (x1 - cx) - r.sinZ * (y1 - cy);
    const float y2 = cy + r.sinZ * (x1 - cx) + r.cosZ * (y1 - cy);
    x = x2;
    y = y2;
    z = z2;
}

float CXGeometry::MulSinf(float a, float angle) {
    return std::sin(angle) * a;
}
float CXGeometry::MulCosf(float a, float angle) {
    return std::cos(angle) * a;
}

// Leaves the axis at zero, unlike Reset, so Reset or SetProj has to run before positive depths
// project usefully again.
void CXGeometry::ResetAll() {
    SetProj(0, 0, 0);
    m_fWorldProjectionZ = 400;
    m_fWorldProjectionY = 250;
    m_fWorldPosX = 0;
    m_fWorldPosY = 0;
    SetRotationAxis(0, 0, 0);
}
