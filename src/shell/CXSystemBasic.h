// The run-lifetime slot holder: fonts, save records, text tables, server request records.
#pragma once

#include "shell/CXSingleton.h"

class CXFontManager;
class CXFileIO;
class CXSystemFiles;
class CXSystemGameServer;

class CXSystemBasic : public CXSingleton<CXSystemBasic> {
public:
    enum { SLOT_FONTMANAGER = 0, SLOT_FILEIO = 1, SLOT_SYSTEMFILES = 2, SLOT_GAMESERVER = 3, SLOT_COUNT = 4 };

    CXSystemBasic();
    ~CXSystemBasic() override;

    // Makes the slot's member; other numbers do nothing. Overwrites without deleting.
    void Create(int slot);

    CXFontManager* m_pXFontManager = nullptr;
    CXFileIO* m_pXFileIO = nullptr;
    CXSystemFiles* m_pXSystemFiles = nullptr;
    CXSystemGameServer* m_pXSystemGameServer = nullptr;

    // The members of the live instance, or null.
    static CXFontManager* GetFontManager();
    static CXFileIO* GetFileIO();
    static CXSystemFiles* GetSystemFiles();
    static CXSystemGameServer* GetGameServer();
};
