#pragma once

#include "supermodule.h"

#include <QString>

// The text of a loop's inner chain: each block's text in chain order,
// following next links from first. A container in it brings its own inner
// chain, so loops nest to any depth.
inline QString innerChainCode(const supermodule* first)
{
    QString code;
    for (const supermodule* block = first; block; block = block->m_next)
        code += block->getCode();
    return code;
}
