/*
 * Runs the application, turning an exception or a second instance into a message box and the
 * failure status as exit code.
 */
#include "app/AppMain.h"

#include "app/kestoApp.h"
#include "grid/GridKit.h"
#include "records/Messages.h"

int AppMain(int, char**) {
    InitGridKit();
    try {
        kestoApp application;
        if (!application.HasPreviousInstance())
            return application.Run();
        AppMessageRes(Str::AlreadyRunning);
    } catch (const std::exception& error) {
        AppMessage(error.what());
    }
    return TApplication::FailureStatus;
}
