// A program directory that lasts for one test.
#pragma once

#include "records/TXRCategory.h"
#include "records/TXRItem.h"
#include "records/TXRSupport.h"

#include <QTemporaryDir>

#include <map>

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& contents);

// For the week that ends on Sunday, 10 March 1996
XRHeader Header(double cashAdvance = 0);
TXRItem Item(int day, const std::string& categoryKey, double amount, const std::string& description = {});
TXRCategory Subcategory(const std::string& categoryKey, const std::string& description, double rate);

XRHeader StoredHeader(const std::string& path);
// Those that are not deleted, in the file's order
std::vector<TXRItem> StoredItems(const std::string& path);

class THome {
public:
    explicit THome(const std::string& name = "home");
    ~THome();

    std::string Path(const std::string& name = {}) const {
        return name.empty() ? Directory : Directory + "/" + name;
    }
    std::string Read(const std::string& name) const { return ReadFile(Path(name)); }
    void Write(const std::string& name, const std::string& contents) const {
        WriteFile(Path(name), contents);
    }
    // Every file's contents, by its name under the directory
    std::map<std::string, std::string> Files() const;

    // Ann Lee, whose directory is "ann". The settings are further lines of the module's section.
    void AddUser(const std::string& settings = {}) const;
    void AddCategories(const std::vector<TXRCategory>& categories) const;
    // Gives the report's path.
    std::string AddReport(const std::vector<TXRItem>& items, const XRHeader& header = Header(),
                          const XRUInfo& user = {.Name = "Ann Lee", .Dept = "Sales"}) const;

private:
    QTemporaryDir Root;
    std::string Directory;
    QByteArray OuterHome = qgetenv("KESTO_HOME");
};
