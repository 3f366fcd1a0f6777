// What a one-line field makes of a text that another program copied. A spreadsheet's cell or a terminal's
// line ends in a line end, and columns come with tabs between them: a line takes the text up to its first
// line end after some text, with a blank for each tab, however long the rest is. A paste that is not taken
// says why.
//
// The program's own fields apply these rules with their own limits. The toolkit's dialogs, such as the file
// dialogs and the prompt for a directory, have each one-line field held to them as it shows, including one
// that a dialog opens later, as a file dialog does to name a new folder. Such a field takes each text where
// it enters, as a paste, a drop or a keystroke, and judges it whole, whatever the field holds already,
// and whether or not the list of names that match its text is showing.
//
// Ctrl+Shift+Insert pastes the text that is selected on the screen, as the middle button does, in every
// field; where the desktop keeps no such selection, it pastes the clipboard.
#pragma once

#include <QClipboard>
#include <QString>

#include <optional>
#include <string>

class QDialog;
class QKeyEvent;
class QLineEdit;

// Windows-1252 lacks it, or it is a control character.
bool IsRefused(char32_t character);
bool IsControl(char32_t character);
int RefusedCount(const QString& text);

QString LineOfPasted(const QString& pasted, bool number);
std::optional<char32_t> FirstRefused(const QString& text, bool (*refuses)(char32_t) = IsRefused);
// Names the first character that is refused by its code; where there is none, the field had no room.
std::string WhyPasteIsRefused(const QString& line);
// "U+00E9", or "U+1F600" for a character beyond the first 65,536
std::string CodeOf(char32_t character);
// Why no file is written under this name, as a file dialog may take one from its list; nothing where one is
std::optional<std::string> WhyFileNameIsRefused(const QString& name);

// Where the text comes from that a key pastes; nothing where the key is no paste
std::optional<QClipboard::Mode> PasteSourceOf(const QKeyEvent& key);
// Whether a toolkit's field pastes by the key of itself, and from that source
bool ToolkitPastesBy(const QKeyEvent& key);

// What a field of the toolkit's own may hold: what the files can store; a name of a file of the host's, which
// holds any character but a control character, and no pasted blank at its end; or a word to look
// for, which holds any character but a control character.
enum class TFieldText { Stored, FileName, Search };
void KeepToOneLine(QLineEdit& field, TFieldText text);
// A file dialog's fields and the print dialog's file take a name of the host; the others what is stored.
void KeepToolkitFieldToOneLine(const QDialog& dialog, QLineEdit& field);
