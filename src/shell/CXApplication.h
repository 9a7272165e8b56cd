// The application object: the engine calls it at launch and when the app leaves or returns.
#pragma once

#include "platform/Application.h"

class CXApplication : public plat::Application {
public:
    bool ApplicationDidFinishLaunching() override;
    void ApplicationDidEnterBackground() override;
    void ApplicationWillEnterForeground() override;
    // The engine and everything it holds go while the GL context is still there.
    void ApplicationWillTerminate() override;
};

// The app-init hook: makes the application object for the run, replacing any earlier one.
CXApplication* CreateApplication();
// The application the hook made, or null.
CXApplication* GetApplication();
// Deletes it (the program's statics would do so at exit).
void DestroyApplication();
