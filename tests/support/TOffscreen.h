// The toolkit without a display, in the C locale, and far from the user's own files.
#pragma once

#include "platform/window/TToolkit.h"

#include <QTemporaryDir>

#include <optional>

class TOffscreen {
public:
    TOffscreen(int& argc, char** argv);

private:
    QTemporaryDir Home;
    std::optional<TToolkit> Toolkit;
};
