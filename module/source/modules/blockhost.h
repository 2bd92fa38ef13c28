#pragma once

#include <cstdint>

class supermodule;

// What a block asks of whatever shows it: the program view implements this,
// so blocks reach it without knowing the view or the palette.
class BlockHost
{
public:
    // The block is being destroyed: drop every pointer kept to it.
    virtual void blockDestroyed(supermodule* block) = 0;
    // A parameter of a block changed through its pop-up.
    virtual void blockParameterEdited() = 0;
    // The block entered the scene, moved or grew: what it draws may now lie
    // outside the part of the scene that can be scrolled to.
    virtual void blockGeometryChanged(const supermodule* block) = 0;
    // A block asks for the palette's keypad or one of its panels.
    virtual void showNumberKeypad(uint32_t numberOption) = 0;
    virtual void showVoicePanel(int set) = 0;
    virtual void showExpressionPanel(int set) = 0;
    virtual void showParameterPanel(int panelType, int paramId) = 0;

protected:
    ~BlockHost() = default;
};

// The host of every block; null while no view shows them. Not owned.
extern BlockHost* blockHost;
