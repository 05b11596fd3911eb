#pragma once

#include <functional>

class QPlainTextEdit;
class QWidget;

// Escape anywhere in the window runs the action (the window's Cancel, Exit or Close).
void onEscape(QWidget *window, std::function<void()> action);

// Tab and Shift+Tab move the focus on from the box instead of typing a tab, so the keyboard can
// leave it; Ctrl+Tab types the tab.
void letTabLeave(QPlainTextEdit *box);
