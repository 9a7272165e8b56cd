/*
 * Creates the run-lifetime objects one numbered slot at a time and deletes them together in the
 * destructor. The constructor publishes the instance through ms_pSingleton and the static getters
 * read through that pointer, so a caller gets null both while no holder exists and while the slot
 * has not been created yet.
 */
#include "shell/CXSystemBasic.h"

#include "render/CXRender2D.h"
#include "render/CXSystemFiles.h"
#include "render/CXFontManager.h"
#include "shell/CXSystemGameServer.h"
#include "state/CXFileIO.h"

CXSystemBasic::CXSystemBasic() { ms_pSingleton = this; }

CXSystemBasic::~CXSystemBasic() {
    // The renderer keeps a second pointer to the font manager. It is cleared only while it still
    // equals this holder's own, so a different manager set there stays in place.
    if (CXRender2D::m_pFontManager == m_pXFontManager) CXRender2D::m_pFontManager = nullptr;
    delete m_pXFontManager;
    m_pXFontManager = nullptr;
    delete m_pXFileIO;
    m_pXFileIO = nullptr;
    delete m_pXSystemFiles;
    m_pXSystemFiles = nullptr;
    delete m_pXSystemGameServer;
    m_pXSystemGameServer = nullptr;
}

void CXSystemBasic::Create(int slot) {
    switch (slot) {
    case SLOT_FONTMANAGER:
        m_pXFontManager = new CXFontManager();
        CXRender2D::m_pFontManager = m_pXFontManager;
        break;
    case SLOT_FILEIO: m_pXFileIO = new CXFileIO(); break;
    case SLOT_SYSTEMFILES: m_pXSystemFiles = new CXSystemFiles(); break;
    case SLOT_GAMESERVER: m_pXSystemGameServer = new CXSystemGameServer(); break;
    default: break;
    }
}

CXFontManager* CXSystemBasic::GetFontManager() { return ms_pSingleton ? ms_pSingleton->m_pXFontManager : nullptr; }
CXFileIO* CXSystemBasic::GetFileIO() { return ms_pSingleton ? ms_pSingleton->m_pXFileIO : nullptr; }
CXSystemFiles* CXSystemBasic::GetSystemFiles() { return ms_pSingleton ? ms_pSingleton->m_pXSystemFiles : nullptr; }
CXSystemGameServer* CXSystemBasic::GetGameServer() {
    return ms_pSingleton ? ms_pSingleton->m_pXSystemGameServer : nullptr;
}
