#pragma once

#include <fstream>
#include <string>

// A figure of a process's or a thread's status file, such as "VmRSS:"
inline double StatusFigure(const std::string& process, const std::string& name) {
    std::ifstream status(process + "/status");
    for (std::string word; status >> word && word != name;) {
    }
    double figure = 0;
    status >> figure;
    return figure;
}
