// Where game-state code reaches the eleven save records (slot 1 of the run-lifetime slot factory).
#pragma once

#include <cstdint>

class CXFileIO;
class CXFileIOOptionsExt;

// The record container in use; null before the save records exist.
CXFileIO* GetXFileIO();
// Registers the container (the slot factory at start-up, tests). Not owned; null unregisters.
void SetXFileIO(CXFileIO* io);

// Byte of the options-extension record that holds the chosen language + 1 (0: the device's).
constexpr int OFS_OPTIONSEXT_LANGUAGE = 248;
// Byte of the options-extension flag that gates the lobby's server requests and offer windows.
constexpr int OFS_OPTIONSEXT_SERVER_START = 88;

// The options-extension record re-read from its file; null without records.
CXFileIOOptionsExt* LoadOptionsExt();
// The saved game speed (0, 1 or 2); 0 without records.
int64_t GetSavedSpeedOption();
