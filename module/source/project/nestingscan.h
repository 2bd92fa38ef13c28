#pragma once

#include <QByteArray>

namespace projectfile
{
// How deep the elements of XML text nest, told from its bytes alone, in one
// quick pass: comments, CDATA sections, instructions, the document type and
// quoted attribute values are stepped over, every other '<' opens an element
// and "</" closes one. For text that parses this is the parser's nesting; for
// text that does not, it is never less than what the parser builds before it
// stops. Bytes alone cannot tell it for text in an encoding other than UTF-8
// (bytes that look like markup may mean other characters) or with a document
// type of its own declarations (whose entities may hold markup).
struct Nesting
{
    bool known = false;
    int depth = 0; // the deepest, or the first beyond the limit
    int line = 0;  // where depth passed the limit, from 1
    // A tab or line break written as it stands inside a quoted value: the
    // readers turn it into a blank (or a line feed) each in their own way.
    bool rawBreakInValue = false;
};

// Stops at the first element nested deeper than limit.
Nesting scanNesting(const QByteArray& xml, int limit);
} // namespace projectfile
