// The user's hands: key and mouse events that enter where the window system's do.
#pragma once

#include "platform/qt/Peer.h"

// Lets posted messages, enablers and painting run.
void Settle();
// The program waits for the user's next step, as it does between two steps of a person's.
void AwaitInput();
// Runs the message loop until the condition holds, or for some seconds.
bool WaitFor(const std::function<bool()>& condition);

// Keys as a menu would name them, between blanks: "Ctrl+Home Tab Alt+F N"; "Alt" is Alt on its own
void Press(const std::string& keys);
void Type(const std::string& text);
// Faster than the program answers: no key waits for what the keys before it posted.
void TypeAhead(const std::string& text);

void Click(TWindow& window, TPoint point, Qt::KeyboardModifiers keys = {});
void DoubleClick(TWindow& window, TPoint point);
void RightClick(TWindow& window, TPoint point);
// At a point of a part of one of the toolkit's windows; picks the command of the menu that comes by its key.
void ChooseFromContextMenu(QWidget& part, QPoint point, const std::string& key);
void Drag(TWindow& window, TPoint from, TPoint to);
void MoveMouse(TWindow& window, TPoint point);
TPoint CenterOf(const TRect& rect);

// The user goes to another application and comes back.
void SwitchAwayAndBack(const std::function<void()>& meanwhile = [] {});

QImage PictureOf(TWindow& window, const TRect& part);
// Around whatever is much darker than the picture's corner
QRect InkOf(const QImage& picture);
