// Two values an upload hands to the save-text writers.
#pragma once

struct XGameUploadExt {
    float fValue1 = 0.0f;
    float fValue2 = 0.0f;
};
