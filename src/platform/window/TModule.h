// A program's resources, looked up by number, and the shapes in which they are written down.
#pragma once

#include "platform/window/Commands.h"
#include "platform/window/Events.h"
#include "platform/window/Style.h"

#include <string>
#include <string_view>
#include <vector>

// A command, a pop-up (it has items) or a separator (it has no text).
struct TMenuItem {
    std::string Text;
    int Command = NoId;
    std::vector<TMenuItem> Items;

    bool operator==(const TMenuItem&) const = default;
};

using TMenu = std::vector<TMenuItem>;

struct TAccelerator {
    TKey Key;
    TModifiers Modifiers;
    int Command;
};

enum class TControlKind { Label, Frame, Icon, Edit, Button, CheckBox, ComboBox, ListBox, Custom };

// Places are in dialog units. A combo box's height includes its list, and an icon's id names its image.
struct TControlTemplate {
    TControlKind Kind;
    int Id;
    TRect Place;
    std::string Text;
    TStyle StyleBits = Style::None;
};

// The order of the controls is the tab order.
struct TDialogTemplate {
    std::string Caption;
    TSize Size;
    std::vector<TControlTemplate> Controls;
};

struct THelpTopic {
    // The name that links use.
    std::string Name;
    std::string_view Markdown;
    std::vector<int> Contexts;
    std::vector<std::string> Keywords;
};

struct THelpFile {
    std::string Caption;
    std::string Contents;
    std::string HelpOnHelp;
    std::vector<THelpTopic> Topics;
};

struct TModule {
    // A string, image or help file that does not exist is empty or null.
    std::string (*LoadString)(int id);
    TMenu (*LoadMenu)(int id);
    std::vector<TAccelerator> (*LoadAccelerators)(int id);
    const TDialogTemplate& (*LoadDialog)(int id);
    // An SVG drawing. A cursor's hot spot is its centre.
    std::string_view (*LoadImage)(int id);
    const THelpFile* (*LoadHelpFile)(std::string_view name);
};
