// Constants of the save-record files and the save-text reader.
#pragma once

#include "constants/StringConstants.h" // c_strSaveTextDelimiters cuts the nickname

// Suffix of every save-record file name.
inline constexpr const char c_strFileIOSuffix[] = ".xpp";
// Cuts every other field of a save text.
inline constexpr const char c_strSaveTextNumberDelimiters[] = " ,\t\n\r(){}[];:=_/|%";
