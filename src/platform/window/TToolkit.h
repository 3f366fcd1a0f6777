// Starts Qt and keeps it for as long as it lives. There is one, made before anything else.
#pragma once

#include <memory>

class TToolkit {
public:
    TToolkit(int& argc, char** argv);
    ~TToolkit();

private:
    class Application;
    std::unique_ptr<Application> Instance;
};
