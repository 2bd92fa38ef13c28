/*
 * Clears the shared current block and deselects any selected button after each test function.
 */
#include "blockclasstest.h"

#include "selectablebutton.h"
#include "supermodule.h"

void BlockClassTest::cleanup()
{
    currentModule = nullptr;
    if (selectedButton)
        selectedButton->setSelected(false);
}
