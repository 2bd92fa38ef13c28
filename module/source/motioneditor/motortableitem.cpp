/*
 * Gives the angle cell's destructor one out-of-line definition that does nothing extra.
 */
#include "motortableitem.h"

motorTableItem::~motorTableItem() = default;
