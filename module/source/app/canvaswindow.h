#pragma once

class KTBlockWidget;
class KTProgramView;
class QMainWindow;

// The canvas with the palette under it, in one window, wired so that blocks
// can be dragged in and their parameters edited.
struct CanvasWindowParts
{
    KTProgramView* view = nullptr;   // owned by the window (Qt parent)
    KTBlockWidget* palette = nullptr; // owned by the window (Qt parent)
};

// Every signal between the program view and the palette.
void connectViewAndPalette(KTProgramView* view, KTBlockWidget* palette);

// Gives the window a central splitter with the view above the palette.
CanvasWindowParts setUpCanvasWindow(QMainWindow* window);
