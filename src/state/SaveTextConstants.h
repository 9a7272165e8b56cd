// Constants of the save files and the save text until the shared constant set carries them.
#pragma once

// Suffix of every save-record file name.
inline constexpr const char c_strFileIOSuffix[] = ".xpp";
// Cuts the free-text fields (the nickname) of a downloaded save text.
inline constexpr const char c_strSaveTextDelimiters[] = " \t\n\r\b";
// Cuts every other field of a save text.
inline constexpr const char c_strSaveTextNumberDelimiters[] = " ,\t\n\r(){}[];:=_/|%";
