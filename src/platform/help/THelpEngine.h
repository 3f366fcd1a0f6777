// The help window: Markdown topics with links, Back and a keyword search. It belongs to no other
// window, so it can be read while a modal dialog is open.
#pragma once

#include "platform/window/TModule.h"

#include <memory>

class THelpEngine {
public:
    explicit THelpEngine(const THelpFile& file);
    ~THelpEngine();

    void ShowTopic(const std::string& name);
    // A context that has no topic opens the topic of the nearest one.
    void ShowContext(int context);
    void Search(const std::string& key);

private:
    class Viewer;

    const THelpFile& File;
    std::unique_ptr<Viewer> Window;
};
