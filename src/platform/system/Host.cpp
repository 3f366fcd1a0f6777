/*
 * Finds the program's directory and derives from the host what WIN.INI leaves open.
 * ProgramDirectory settles the directory, makes it where needed, and gives WinIniPath its base.
 * ReadIntlSettings and DefaultPrinterDevice both look into that file first and turn to the locale
 * or the printing system just for what it lacks.
 */
#include "platform/system/Host.h"

#include "platform/printing/TCupsQueue.h"
#include "platform/printing/TPrintCommand.h"
#include "platform/qt/Convert.h"
#include "platform/system/Path.h"

#include <QLocale>
#include <QStandardPaths>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

// On failure the path is empty, and so are the directory and the file name taken from it.
fs::path ExecutablePath() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error);
}

fs::path ChooseProgramDirectory() {
    // A KESTO_HOME that is set but empty counts as not set.
    if (const char* home = std::getenv("KESTO_HOME"); home && *home)
        return HostPath(home);
    const fs::path beside = ExecutablePath().parent_path();
    // Without the test for an empty path, a failed lookup would search the working directory for
    // KESTO.ini.
    if (!beside.empty() && FileExists((beside / "KESTO.ini").string()))
        return beside;
    return fs::path(FromQt(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))) / "kesto";
}

std::string LanguageCode(const QLocale& locale) {
    static const std::map<QLocale::Language, const char*> codes = {
        {QLocale::German, "DEU"},  {QLocale::Spanish, "ESP"}, {QLocale::French, "FRA"},
        {QLocale::Italian, "ITA"}, {QLocale::Dutch, "NLD"},   {QLocale::Portuguese, "PTG"}};
    const auto code = codes.find(locale.language());
    return code == codes.end() ? "ENU" : code->second;
}

// In our pictures a capital M asks for the month's name in capitals.
std::string DatePicture(const QLocale& locale, QLocale::FormatType type) {
    return FromQt(locale.dateFormat(type).replace('M', 'm'));
}

std::map<std::string, std::string> IntlSettingsOf(const QLocale& locale) {
    // The C locale says nothing about a user's habits, so it supplies no settings.
    if (locale.language() == QLocale::C)
        return {};
    const QString marker = "#";
    // Formatting zero with a known marker shows the locale's layout. "0,00 #" has the symbol
    // behind and a space, so iCurrency is 1 + 2 = 3; "#0.00" gives 0. Both hold three zeros, and
    // leaving out the one before the decimal sign makes iDigits 2.
    const QString sample = locale.toCurrencyString(0.0, marker);
    const bool symbolBehind = !sample.startsWith(marker);
    const bool spaced = std::ranges::any_of(sample, [](QChar c) { return c.isSpace(); });
    return {{"sLanguage", LanguageCode(locale)},
            {"sShortDate", DatePicture(locale, QLocale::ShortFormat)},
            {"sLongDate", DatePicture(locale, QLocale::LongFormat)},
            {"sCurrency", FromQt(locale.currencySymbol())},
            {"iCurrency", std::to_string(symbolBehind + 2 * spaced)},
            {"iDigits", std::to_string(sample.count(locale.zeroDigit()) - 1)}};
}

} // namespace

THostTraits& HostTraits() {
    // Callers share this one object by reference, so a change made through it is seen by all of
    // them.
    static THostTraits traits;
    return traits;
}

std::string ProgramDirectory() {
    std::error_code error;
    // A path that ends in a separator or a dot has no file name after normalizing, "/data/." being
    // "/data/"; taking the parent then drops the separator and leaves "/data".
    fs::path directory = fs::absolute(ChooseProgramDirectory(), error).lexically_normal();
    if (!directory.has_filename())
        directory = directory.parent_path();
    // A failure here is not reported: the path is returned whether or not the directory could be
    // made.
    fs::create_directories(directory, error);
    // A relative KESTO_HOME must keep its meaning when the program changes its working directory.
    if (std::getenv("KESTO_HOME"))
        setenv("KESTO_HOME", directory.c_str(), true);
    return directory;
}

std::string ExecutableName() {
    return ExecutablePath().filename();
}

std::string WinIniPath() {
    return JoinPath(ProgramDirectory(), "WIN.INI");
}

TProfile ReadIntlSettings() {
    TProfile settings(WinIniPath());
    for (const auto& [key, value] : IntlSettingsOf(QLocale()))
        if (!settings.Find("intl", key))
            settings.Set("intl", key, value);
    return settings;
}

std::optional<std::string> DefaultPrinterDevice() {
    if (const auto device = TProfile(WinIniPath()).Find("windows", "device"))
        return *device;
    // The printing system is asked as each print command starts, and never outside one: enabling a
    // command must not wait for it.
    if (!TPrintCommand::Running() || TPrintCommand::PrintingSystem().State == TPrintCommand::TState::Silent)
        return std::nullopt;
    // A default printer named "laser" gives "laser,CUPS,laser". Where the system answers but has
    // no default, printing goes to a PDF file.
    const auto printer = TCupsQueue::DefaultName();
    return printer ? *printer + ",CUPS," + *printer : FileDevice;
}
