// Defaults of a new options record.
#include "state/CXFileIOOptions.h"

CXFileIOOptions::CXFileIOOptions() {
    fMusicVolume = 50;
    fSoundVolume = 100;
    bTutorial = 1;
}
