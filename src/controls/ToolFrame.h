#pragma once

#include "controls/BorderlessWindow.h"

// Hands a tool window's frame (BorderlessWindow::addToolFrame) to the window's members of the
// same names.
template <class Window> void takeToolFrame(Window *window, const BorderlessWindow::ToolFrame &frame)
{
    window->Shape2 = frame.Shape2;
    window->Image3 = frame.Image3;
    window->Image1 = frame.Image1;
    window->Image2 = frame.Image2;
    window->Label3 = frame.Label3;
    window->Shape3 = frame.Shape3;
    window->Shape1 = frame.Shape1;
}
