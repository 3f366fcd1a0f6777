/*
 * Frames one report window, which it owns, with the report menu, keys and icon.
 */
#include "app/kestoMDIChild.h"

#include "resources/Resources.h"

// The base is initialized before Report, so it can still read from the pointer that is then moved.
kestoMDIChild::kestoMDIChild(TMDIClient& parent, std::unique_ptr<kestoWindow> report)
    : TMDIChild(parent, report->Grid.FileName, *report), Report(std::move(report)) {
    SetMenuDescr({LoadMenu(Menu::Report), {0, 0, 0, 1, 0, 0}});
    SetAccelerators(Menu::Report);
    SetIcon(Img::ReportIcon);
}
