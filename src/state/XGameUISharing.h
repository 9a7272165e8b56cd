// Game services through the Java side (sign-in, achievements, leaderboards).
#pragma once

struct XGameUISharing {
    static void Release() {}
};
