#include "support/TOffscreen.h"

#include "support/TCupsServer.h"

#include <QLoggingCategory>

TOffscreen::TOffscreen(int& argc, char** argv) {
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "KESTO_HOME"})
        qputenv(name, Home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Whatever the host's printing set-up says, the tests see only the servers that they start.
    qputenv("CUPS_SERVER", NoPrintingServer);
    qputenv("CUPS_SERVERROOT", Home.filePath("cups").toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qunsetenv("QT_SCALE_FACTOR");
    // The offscreen platform complains of everything that a window manager would do.
    QLoggingCategory::setFilterRules("default.warning=false");
    Toolkit.emplace(argc, argv);
}
